/*
 * Compares the store's trouble text with the last one shown on each frame, and touches the widgets
 * only when the two differ.
 */
#include "ui/common/SaveNoticeView.h"

#include <cctype>

#include "engine/storage/KeyValueStore.h"

namespace Orrikel::Vrom::UI {

REGISTER_COMPONENT(SaveNoticeView);

void SaveNoticeView::Describe(Fields& fields) {
    fields.Add(NAMED(notice, reason));
}

void SaveNoticeView::OnFrame() {
    const auto& trouble = Global<KeyValueStore>().Trouble();
    if (trouble == shown) return;
    shown = trouble;
    notice->SetActive(!shown.empty());
    if (shown.empty()) return;
    // Capitalises a copy: `shown` must keep the store's own spelling, or the comparison above
    // could fail on every frame.
    auto sentence = shown;
    sentence[0] = char(std::toupper(static_cast<unsigned char>(sentence[0])));
    reason->SetText(sentence);
}

}  // namespace Orrikel::Vrom::UI
