/*
 * Translates between the game's records and the attribute rows of the cloud tables. On the way
 * out, the `SaveRequestFor` overloads build a row and pass it through `RequestFor`, which drops
 * empty values and adds the table name. On the way in, the `Read` functions pull attributes
 * through a `RowReader`, which notes bad types as it goes. Its `accept` then joins that verdict
 * with a check of the record's own values, so a caller gets a full record or nothing. Attribute
 * names are written out on both sides and must match.
 */
#include "online/row_mapping.h"

#include <utility>

#include "platform/text/split.h"
#include "platform/text/user_id.h"
#include "state/dates.h"

namespace velmora {
namespace {

constexpr auto Text = Attribute::text;
constexpr auto Number = Attribute::number;

// The cast cuts the fraction off, so 1700.9 is stored as 1700.
Attribute Seconds(double seconds) {
    return Number(static_cast<std::int64_t>(seconds));
}

SaveRow RequestFor(const char* table, Row row) {
    // Dropping an empty text loses nothing, because `RowReader::text` gives an empty string for a
    // missing attribute.
    std::erase_if(row, [](const auto& attribute) { return attribute.second.value.empty(); });
    return {table, std::move(row)};
}

/// Takes attributes from a row, and remembers whether any had the wrong type.
class RowReader {
public:
    explicit RowReader(const Row& row) : row_(row) {}

    // A value of the wrong type is still returned, and only `sound_` records the problem. Callers
    // can therefore read a whole record without checks in between, provided they finish with
    // `accept`.
    std::string text(const char* name) {
        const auto found = row_.find(name);
        if (found == row_.end()) return {};
        sound_ &= found->second.type == Attribute::Type::Text;
        return found->second.value;
    }

    // A missing attribute gives 0 and leaves the row sound. One that is no integer also gives 0,
    // but spoils the row.
    template <class Integer>
    Integer number(const char* name) {
        const auto found = row_.find(name);
        if (found == row_.end()) return 0;
        const auto value = found->second.integer();
        // The range test comes before the narrowing cast: 3000000000 read as a 32-bit `int` clears
        // `sound_`, so the cut-down value never gets past `accept`.
        sound_ &= value && std::in_range<Integer>(*value);
        return static_cast<Integer>(value.value_or(0));
    }

    // Call this after the last read, since a later bad attribute would no longer count.
    // `isPlausible` carries the rules that types alone cannot express.
    template <class Record>
    std::optional<Record> accept(const Record& record, bool isPlausible) const {
        return sound_ && isPlausible ? std::optional(record) : std::nullopt;
    }

private:
    // Held by reference, so the row must outlive the reader. The `Read` functions keep to this by
    // using the reader only within their own call.
    const Row& row_;
    // Only ever goes from true to false: one bad attribute spoils the row, however many good ones
    // follow.
    bool sound_ = true;
};

// New and featured parks describe their owner alike.
template <class Park>
Row OwnerAttributes(const Park& park) {
    return {{"OwnerName", Text(park.OwnerName)},
            {"OwnerDisplayName", Text(park.OwnerDisplayName)},
            {"OwnerWear", Text(park.OwnerWear)},
            {"OwnerTrick", Text(park.OwnerTrick)},
            {"ReleaseDate", Number(park.ReleaseDate)}};
}

// The reader is passed by reference so that a bad owner attribute still counts when the caller
// reaches `accept`. `Park` must be named in the call, as it cannot be deduced from the argument.
template <class Park>
Park ReadOwner(RowReader& reader) {
    Park park;
    park.OwnerName = reader.text("OwnerName");
    park.OwnerDisplayName = reader.text("OwnerDisplayName");
    park.OwnerWear = reader.text("OwnerWear");
    park.OwnerTrick = reader.text("OwnerTrick");
    park.ReleaseDate = reader.number<std::int64_t>("ReleaseDate");
    return park;
}

}  // namespace

SaveRow SaveRequestFor(const DDBVisit& visit) {
    return RequestFor(kVisitTable, {{"OwnerName", Text(visit.OwnerName)},
                                    {"VisitDate", Number(visit.VisitDate)},
                                    {"VisitorName", Text(visit.VisitorName)},
                                    {"VisitorDisplayName", Text(visit.VisitorDisplayName)},
                                    {"VisitorWear", Text(visit.VisitorWear)},
                                    {"VisitorTrick", Text(visit.VisitorTrick)},
                                    {"VisitorParkOpen", Text(visit.VisitorParkOpen)},
                                    {"Ex", Number(visit.Ex)},
                                    {"EpochTimeTTL", Seconds(visit.EpochTimeTTL)}});
}

SaveRow SaveRequestFor(const DDBParkNew& park) {
    // The shared owner attributes come first and the table's own are added by key. `ReadNewPark`
    // follows the same split.
    Row row = OwnerAttributes(park);
    row["Day"] = Text(park.Day);
    row["WorkAmount"] = Number(park.WorkAmount);
    row["EpochTimeTTL"] = Seconds(park.EpochTimeTTL);
    return RequestFor(kNewParkTable, std::move(row));
}

SaveRow SaveRequestFor(const DDBParkPick& park) {
    Row row = OwnerAttributes(park);
    row["Order"] = Number(park.Order);
    return RequestFor(kFeaturedParkTable, std::move(row));
}

SaveRow SaveRequestFor(const DDBErrorReport& report) {
    return RequestFor(kErrorReportTable, {{"UserName", Text(report.UserName)},
                                          {"CreateDate", Number(report.CreateDate)},
                                          {"Condition", Text(report.Condition)},
                                          {"StackTrace", Text(report.StackTrace)},
                                          {"GameMode", Text(report.GameMode)},
                                          {"Device", Text(report.Device)},
                                          {"OS", Text(report.OS)},
                                          {"Version", Text(report.Version)},
                                          {"UserDisplayName", Text(report.UserDisplayName)},
                                          {"EpochTimeTTL", Seconds(report.EpochTimeTTL)}});
}

SaveRow SaveRequestFor(const DDBCompensation& gift) {
    return RequestFor(kGiftTable, {{"UserName", Text(gift.UserName)},
                                   {"X", Number(gift.X)},
                                   {"Progress", Number(gift.Progress)},
                                   {"RegisterDate", Number(gift.RegisterDate)},
                                   {"EpochTimeTTL", Seconds(gift.EpochTimeTTL)}});
}

std::optional<VisitorInfo> ReadVisit(const Row& row) {
    RowReader reader(row);
    const auto number = reader.number<std::int64_t>("VisitDate");
    // The result is empty when the number is no date. The record is still built, with an empty
    // `VisitTime`, and is turned down at the end.
    const auto time = FromDateNumber(number);
    // Designated initializers are evaluated in the order written, so these reads are done before
    // `accept` looks at the verdict. "True" and "TRUE" count as open too, and a missing
    // `VisitorParkOpen` counts as closed.
    const VisitorInfo visit{.VisitorName = reader.text("VisitorName"),
                            .VisitorDisplayName = reader.text("VisitorDisplayName"),
                            .VisitorWear = reader.text("VisitorWear"),
                            .VisitorTrick = reader.text("VisitorTrick"),
                            .Ex = reader.number<int>("Ex"),
                            .VisitTime = time ? FormatDateTime(*time) : "",
                            .VisitTimeLong = number,
                            .IsOpen = LowerCase(reader.text("VisitorParkOpen")) == "true"};
    // An `Ex` of 0 passes, so a visit without that attribute is kept. The date test matters beyond
    // this point: `UIVisitorBar::SetInfo` converts `VisitTimeLong` again and calls `value()` on
    // the result.
    return reader.accept(visit, time && visit.Ex >= 0);
}

std::optional<DDBParkNew> ReadNewPark(const Row& row) {
    RowReader reader(row);
    auto park = ReadOwner<DDBParkNew>(reader);
    park.Day = reader.text("Day");
    park.WorkAmount = reader.number<int>("WorkAmount");
    // The owner's name later becomes part of a layout's file name, and `IsLayoutName` accepts a
    // non-battle layout only with a user id in it. `EpochTimeTTL` is written with the row but not
    // read back.
    return reader.accept(park, IsUserId(park.OwnerName));
}

std::optional<DDBParkPick> ReadFeaturedPark(const Row& row) {
    RowReader reader(row);
    auto park = ReadOwner<DDBParkPick>(reader);
    park.Order = reader.number<int>("Order");
    // `Order` may be negative or repeated here. `ArrangeFeaturedParks` sorts stably, so parks with
    // equal values keep their order.
    return reader.accept(park, IsUserId(park.OwnerName));
}

std::optional<DDBCompensation> ReadGift(const Row& row) {
    RowReader reader(row);
    // Just these three attributes are read; the dates of the stored gift are left out.
    const DDBCompensation gift{
        .UserName = reader.text("UserName"), .X = reader.number<int>("X"), .Progress = reader.number<int>("Progress")};
    // Only `X` has a lower bound. `Progress` may have whatever value fits an `int`.
    return reader.accept(gift, gift.X >= 0);
}

}  // namespace velmora
