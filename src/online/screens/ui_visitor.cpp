/*
 * Lists the visits to the own park, one bar per entry in `DB`, and opens the popup for the visitor
 * tapped. If the park is closed, a notice is shown instead of rows.
 */
#include "online/screens/ui_visitor.h"

#include <fmt/format.h>

#include "flow/ui_controller.h"
#include "online/screens/ui_pop_go_park.h"
#include "platform/ui/control.h"
#include "platform/ui/label.h"
#include "state/connect.h"
#include "state/db.h"

namespace velmora {

void UIVisitorBar::SetInfo(const VisitorInfo& visit, Action TapAction) {
    DB& db = DB::instance();
    const std::chrono::milliseconds gap(static_cast<std::int64_t>(db.GapDeviceTime));
    txName->setText(visit.VisitorDisplayName);
    // The gap in milliseconds is taken off the stored time: with a gap of 3600000, 15:00 is shown
    // as 14:00. `value()` needs a number that is a date, which `ReadVisit` demands of its rows.
    txTime->setText(DisplayDateTime(FromDateNumber(visit.VisitTimeLong).value() - gap));
    txEx->setText(std::to_string(visit.Ex));
    btnThis->onClick = std::move(TapAction);
    // A visitor in the default outfit gets the shared face, which saves a request.
    if (DB::IsWearDefault(visit.VisitorWear)) {
        imgFace->texture = db.GetDefaultFace();
    } else {
        db.connect->GetFaceImage(imgFace, visit.VisitorName, false);
    }
}

void UIVisitor::SetInfo() {
    // Existing rows end the call, so they are not doubled. While there are none, a later call
    // looks again.
    if (!goListContent->children().empty()) return;
    txVisitorNum->setText(std::to_string(DB::instance().CurrentVisitor));
    goClose->setActive(DB::IsParkClose());
    if (!DB::IsParkClose()) MakeList();
}

void UIVisitor::Show(bool isShow) {
    object().setActive(isShow);
}

bool UIVisitor::IsActive() const {
    return object().activeSelf();
}

void UIVisitor::MakeList() {
    int index = 0;
    for (const VisitorInfo& visit : DB::instance().Visitors) {
        auto& bar = app().scene().instantiate(UIVisitorBar::kTemplate, goListContent.get()).require<UIVisitorBar>();
        bar.btnThis->object().setName(fmt::format("btnThis[{}]", index++));
        // The visit is copied into the action, so a row still works if `Visitors` changes later.
        bar.SetInfo(visit, [this, visit] { openVisitor(visit); });
    }
}

void UIVisitor::openVisitor(const VisitorInfo& visit) {
    UIPopGoPark& popup = *uiController->uiPopGoPark;
    popup.ActChangePark = [this] { Show(false); };
    // No picture is at hand here, so the popup fetches it if the park is open.
    popup.ShowPopup(visit.IsOpen, visit.VisitorName, visit.VisitorDisplayName, visit.VisitorWear, visit.VisitorTrick,
                    nullptr);
}

}  // namespace velmora
