/*
 * Fills one catalogue thumbnail from a stock record, showing either the coin with its price or the
 * text.
 */
#include "park/editor/ui_park_jib_add_thm.h"

#include <fmt/format.h>

#include "platform/ui/label.h"
#include "state/db_jib.h"

namespace velmora {

void UIParkJibAddThm::SetNum(const JibStockInfo& jsi) {
    constexpr Color kGray{0.72f, 0.72f, 0.72f};
    id = jsi.IdPrefab;
    // Remain 0 leaves just the price; Remain 2 of Stock 5 reads "2 / 5".
    goCoin->setActive(jsi.Remain == 0);
    txCoinNum->setText(std::to_string(jsi.Cost));

    const bool unlimited = jsi.Stock == JibStockInfo::kUnlimited;
    txHaveNum->object().setActive(jsi.Remain != 0);
    txHaveNum->setText(unlimited ? fmt::format("{} m", jsi.Size) : fmt::format("{} / {}", jsi.Remain, jsi.Stock));
    txHaveNum->style.color = unlimited ? kGray : kWhite;
}

}  // namespace velmora
