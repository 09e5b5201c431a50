/*
 * Lets a player claim a gift of X that waits in the cloud table. GetCompensation reads the table,
 * decideGift picks the player's first unpaid row, and payGift marks it paid before granting the X.
 * A player with no row leaves a marker instead.
 */
#include <algorithm>

#include "flow/ui_controller.h"
#include "flow/ui_dialog.h"
#include "flow/ui_header.h"
#include "online/connect_dynamo_db.h"
#include "online/row_mapping.h"
#include "platform/text/texts.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr std::size_t kGiftKeyLength = 10;
constexpr std::chrono::days kMarkerLifetime{7};
constexpr std::chrono::days kPaidGiftLifetime{365};

std::string GiftKey() {
    // A shorter id is used whole.
    return DB::instance().UserID.substr(0, kGiftKeyLength);
}

std::vector<DDBCompensation> OwnGifts(const std::vector<Row>& rows) {
    std::vector<DDBCompensation> gifts;
    for (const Row& row : rows) {
        auto gift = ReadGift(row);
        // The scan is not limited to one player, so the rows of others are dropped here.
        if (gift && gift->UserName == GiftKey()) gifts.push_back(std::move(*gift));
    }
    return gifts;
}

}  // namespace

void ConnectDynamoDB::GetCompensation() {
    _uic->dialog->PutDialogLoading();
    send(ScanRows{kGiftTable}, [this](const CloudReply& reply) {
        if (reply.failed()) {
            tell(tr("gift.failed"));
        } else {
            decideGift(reply.rows);
        }
    });
}

void ConnectDynamoDB::decideGift(const std::vector<Row>& rows) {
    const std::vector<DDBCompensation> gifts = OwnGifts(rows);
    const auto unpaid = std::ranges::find(gifts, DDBCompensation::kUnpaid, &DDBCompensation::Progress);
    if (unpaid != gifts.end()) {
        // One gift is paid per claim: with 50 paid and 100 unpaid, this pays 100. A further unpaid
        // row waits for the next claim.
        payGift(unpaid->X);
        return;
    }
    // Comes after the paying branch, which still needs the loading dialog.
    _uic->dialog->RemoveDialogLoading();
    if (gifts.empty()) {
        // Saved silently. A later claim that finds just this marker tells the player nothing
        // either, as it is neither unpaid nor paid.
        saveCompensation(0, DDBCompensation::kMarker, [](bool /*saved*/) {});
    } else if (std::ranges::count(gifts, DDBCompensation::kPaid, &DDBCompensation::Progress) > 0) {
        tell(tr("gift.alreadyPaid"));
    }
}

// The X are granted only once the row says so, or the same gift could be claimed again and again.
// Until then the loading dialog stays, which keeps a second claim from starting.
void ConnectDynamoDB::payGift(int amount) {
    // The amount is part of the key, so it must stay the same for the save to land on the unpaid
    // row.
    saveCompensation(amount, DDBCompensation::kPaid, [this, amount](bool saved) {
        if (!saved) {
            tell(tr("gift.failed"));
            return;
        }
        DB::instance().AddX(amount, true, [this, amount] { tell(tr("gift.paid", amount)); });
        _uic->uiHeader->ResetHeaderInfo();
    });
}

void ConnectDynamoDB::saveCompensation(int amount, int progress, const std::function<void(bool)>& done) {
    // RegisterDate is the time of this save, also when an existing gift is marked paid.
    const DDBCompensation gift{
        .UserName = GiftKey(),
        .X = amount,
        .Progress = progress,
        .RegisterDate = ToDateNumber(DB::instance().GetUtcTime(false)),
        .EpochTimeTTL = expiryAfter(progress == DDBCompensation::kMarker ? kMarkerLifetime : kPaidGiftLifetime)};
    send(SaveRequestFor(gift), [done](const CloudReply& reply) {
        LogInfo("saveCompensation: " + reply.error);
        done(!reply.failed());
    });
}

}  // namespace velmora
