/*
 * Sets unreadable record text aside under a free key, and wipes the store.
 */
#include "core/persistence/Persistence.h"

namespace Orrikel::Vrom::Persistence {

void SetAside(const std::string& key, const char* problem) {
    auto& store = Global<KeyValueStore>();
    auto aside = key + ".unreadable";
    // Empty text marks a free key, so earlier copies survive: the second one goes to
    // "<key>.unreadable2".
    for (int copy = 2; !store.Load(aside).empty(); ++copy) aside = fmt::format("{}.unreadable{}", key, copy);
    Log::Error("A saved record is not valid and starts fresh; its text is kept as \"{}\". {}", aside, problem);
    // Copy before clearing, as the text is read from the store again here.
    store.Save(aside, store.Load(key));
    store.Save(key, "");
}

void Delete() {
    Global<KeyValueStore>().DeleteAll();
}

}  // namespace Orrikel::Vrom::Persistence
