#pragma once

#include <memory>
#include <string>

#include "core/framework/Orrikel.h"
#include "engine/reactive/Subject.h"

namespace Orrikel::Vrom {

/// What Persistence can load and save.
template <class T>
concept IDataState = requires(T& record, const std::string& id) {
    record.ID();
    record.Initialize(id);
};

/// The base of every saved record; T is the record itself. Records.cpp instantiates it for each.
template <class T>
class DataState {
public:
    /// The stored record, or a fresh one. Only the underpants items have ids.
    static std::unique_ptr<T> Construct(const std::string& id = "");

    const std::string& ID() const { return dataID; }
    /// For a fresh record only.
    void Initialize(const std::string& id) { dataID = id; }
    void Save();

    /// Tells of a change that its tracker does not see by itself, which has it saved.
    void StateChanged() { changed.Emit(); }
    Observable<>& OnStateChanged() { return changed; }

    std::string dataID;

private:
    Subject<> changed;
};

}  // namespace Orrikel::Vrom
