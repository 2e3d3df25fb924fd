// Loads and saves records. A record's key is the name of its type, then "/" and its id if it has one, so renaming a
// record type or one of its members loses what players have saved.
#pragma once

#include <memory>

#include "core/persistence/DataState.h"
#include "core/persistence/RecordJson.h"
#include "engine/base/Errors.h"
#include "engine/storage/KeyValueStore.h"

namespace Orrikel::Vrom::Persistence {

template <IDataState T>
std::string KeyOf(const std::string& id) {
    return id.empty() ? TypeName<T>() : TypeName<T>() + '/' + id;
}

/// Logs the problem and moves the text under `key` to "<key>.unreadable".
void SetAside(const std::string& key, const char* problem);

/// The stored record, or a fresh one when there is none or its text is not valid.
template <IDataState T>
std::unique_ptr<T> Load(const std::string& id) {
    const auto key = KeyOf<T>(id);
    if (const auto text = Global<KeyValueStore>().Load(key); !text.empty()) {
        try {
            auto stored = std::make_unique<T>();
            RecordJson::Reader(RecordJson::Parse(text, key), key).Read(*stored);
            stored->dataID = id;  // Whatever the text says, later saves must go to the same key.
            return stored;
        } catch (const ContentError& error) {
            SetAside(key, error.what());
        }
    }
    auto fresh = std::make_unique<T>();
    fresh->Initialize(id);
    return fresh;
}

template <IDataState T>
void Save(T& data, const std::string& id) {
    RecordJson::Writer writer;
    writer.Write(data);
    Global<KeyValueStore>().Save(KeyOf<T>(id), std::move(writer.text));
}

/// Deletes every record.
void Delete();

}  // namespace Orrikel::Vrom::Persistence
