#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "online/cloud_rows.h"
#include "platform/cloud/backend.h"
#include "platform/scene/component.h"

namespace velmora {

class UIController;
class UIImage;

/// The client of the cloud tables: visits, park lists, error reports and gifts. It never repeats a request.
class ConnectDynamoDB : public Component {
public:
    using Thumbnails = std::vector<Ref<UIImage>>;

    // Visits

    /// Stamps the record with the server's time, so every save adds a row. A failure is only logged.
    void SaveVisit(DDBVisit visit);
    /// Adds the own park's 100 newest visits to `DB::Visitors`, then runs one of the actions.
    void GetVisit(const Action& actSuccess, const Action& actFailed);

    // Park lists. A list runs one action as soon as its rows are known; the pictures follow.

    /// Rewrites the player's featured row, then lists the park as new too.
    void SavePickPark(const DDBParkPick& park);
    /// Marks the own park as published, and tells the player how it went.
    void SaveNewPark(DDBParkNew park);
    /// How often the player has been told how a publishing went.
    int parkAnswers() const { return parkAnswers_; }
    void GetPickPark(const Thumbnails& imgThms, const Action& actSuccess, const Action& actFailed);
    /// Looks back day by day, a week at most, until it has a park for every thumbnail.
    void GetNewPark(const Thumbnails& imgThms, const Action& actSuccess, const Action& actFailed);

    // Error reports and gifts

    /// Replaces the player's last report. A failure is only logged.
    void SaveError(DDBErrorReport report);
    /// Claims one gift of X, and tells the player how it went.
    void GetCompensation();

    Ref<UIController> _uic;

private:
    /// The reply is dropped when this component has gone with its scene.
    void send(CloudRequest request, CloudCallback done);
    void tell(const std::string& text) const;
    /// The last second of a row that is to live for `span` from the last fetch of the server's time.
    static double expiryAfter(std::chrono::days span);

    void gatherNewParks(const std::vector<Row>& rows);
    void finishNewParks(const Thumbnails& imgThms, const Action& actSuccess);

    void decideGift(const std::vector<Row>& rows);
    void payGift(int amount);
    void saveCompensation(int amount, int progress, const std::function<void(bool)>& done);

    int parkAnswers_ = 0;
    std::vector<DDBParkNew> newCache;
    int decDays = 0;  ///< The day that the look-back reads next: 0 is today. It resumes there after a failure.
};

}  // namespace velmora
