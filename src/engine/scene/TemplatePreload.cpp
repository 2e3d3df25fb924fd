#include "engine/scene/TemplatePreload.h"

#include <set>

#include "engine/base/Global.h"
#include "engine/scene/Template.h"

namespace Engine {
namespace {

struct FoldersRead : std::set<std::string> {};

}  // namespace

REGISTER_COMPONENT(TemplatePreload);

void TemplatePreload::Describe(Fields& fields) {
    fields.Add(NAMED(folders));
}

void TemplatePreload::OnStart() {
    StartRoutine(ReadAll());
}

Routine TemplatePreload::ReadAll() {
    for (const auto& folder : folders) {
        if (Global<FoldersRead>().contains(folder)) continue;
        for (const auto& name : Template::List(folder)) {
            co_await NextFrame();
            // Building a copy also reads the skeletons that it names. None of its hooks run.
            Template::Build(Template(folder + '/' + name).Authored(), name, nullptr).Destroy();
        }
        Global<FoldersRead>().insert(folder);
    }
}

}  // namespace Engine
