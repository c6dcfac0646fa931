// Slot uses derived from the kind and field tables.
#include "exchange/recordlayout.h"

#include "document/mapdocument.h"
#include "parts/kinds.h"

namespace zeb::exchange {
namespace {

// One group, named "appearing", covers entries 0 to kAppearingEntries - 1.
constexpr std::array<AppearingGroup, 1> kAllEntries{{{"appearing", 0, kAppearingEntries}}};
// Entries 0 to 4 go under appearing_yes and entries 5 to 9 under appearing_no.
constexpr std::array<AppearingGroup, 2> kYesAndNo{{{"appearing_yes", 0, 5}, {"appearing_no", 5, 5}}};

}  // namespace

// Later assignments win. The header slots are marked first, then the kind's field rows, then every
// slot from slot::kAppearing up for a kind with an appearing-parts window, which overrides any
// field row placed there.
RecordLayout recordLayout(PartFamily family, int kind) {
    RecordLayout layout;
    layout.use.fill(SlotUse::Unused);
    layout.use[slot::kNumber] = SlotUse::OwnNumber;
    layout.use[slot::kKind] = SlotUse::Kind;
    layout.use[slot::kMessage] = SlotUse::Message;
    layout.use[slot::kChipX] = layout.use[slot::kChipY] = SlotUse::Chip;
    if (family == PartFamily::Object)
        layout.use[parts::partSlot::kSecondChipX] = layout.use[parts::partSlot::kSecondChipY] = SlotUse::SecondChip;

    layout.fields = parts::fieldRows(family, kind);
    for (const parts::FieldRow& row : layout.fields) layout.use[static_cast<std::size_t>(row.slot)] = SlotUse::Field;

    const parts::KindInfo* info = parts::findKind(family, kind);
    if (info && info->appearingDialog) {
        // The two-way dialog gets the split groups, and any other appearing dialog gets all
        // entries under one name. Both spans point at the constant arrays above, so they stay
        // valid after return.
        layout.appearing = *info->appearingDialog == parts::kYesNoAppearingPartsDialog
                               ? std::span<const AppearingGroup>(kYesAndNo)
                               : std::span<const AppearingGroup>(kAllEntries);
        for (int s = slot::kAppearing; s < kSlotCount; ++s) layout.use[static_cast<std::size_t>(s)] = SlotUse::Appearing;
    }
    return layout;
}

}  // namespace zeb::exchange
