#include "flow/progress_manager.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {
namespace {

constexpr std::string_view kHarmlessError = "Screen position out of view frustum";

// This version has been out long enough: a sample of its errors tells as much as all of them.
constexpr int kSampledVersion = 1005;
constexpr std::int64_t kSamplingStart = 2021'04'20'00'00'00'001;
constexpr float kDroppedShare = 0.98f;

bool IsDroppedBySampling(const DB& db) {
    return db.Version == kSampledVersion && ToDateNumber(db.GetUtcTime(false)) >= kSamplingStart &&
           app().random().chance(kDroppedShare);
}

}  // namespace

void ProgressManager::HandleErrorLog(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (isReported || (type != LogType::Error && type != LogType::Exception)) return;
    if (condition.find(kHarmlessError) != std::string::npos) return;
    isReported = true;
    const DB& db = DB::instance();
    if (!IsDroppedBySampling(db)) connect->ErrorReport(condition, stackTrace, std::string(GameModeName(db.gameMode)));
}

}  // namespace velmora
