/*
 * Turns requests and events into packets and back. For each record one FieldsOf overload lists the
 * fields, and Writer and Reader both walk that list, so the two directions keep the same order.
 * Counts and whole numbers take as few bytes as they need, while poses are rounded to a fixed
 * size. Decode yields a message only if every read went well and the packet was used up exactly.
 */
#include "platform/rooms/room_protocol.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>
#include <tuple>
#include <type_traits>
#include <utility>

#include <utf8.h>

namespace velmora::rooms {
namespace {

constexpr int kCoordinateBytes = 3;
// Three bytes at 512 steps to the metre reach 16384 metres either way, in steps of about 2 mm.
// What lies farther out is clamped.
constexpr float kStepsPerMetre = 512;
constexpr int kCoordinateBias = 1 << (8 * kCoordinateBytes - 1);

// A rotation travels as its three smallest components, which lie within +-sqrt(1/2), and the place of the largest.
constexpr int kComponentBits = 10;
constexpr int kComponentBias = (1 << (kComponentBits - 1)) - 1;
// About 722.7 steps to the unit, so that sqrt(1/2) comes to 511 steps.
constexpr float kStepsPerComponent = kComponentBias * std::numbers::sqrt2_v<float>;

// Const is stripped so that one overload serves both the Writer, which has const records, and the
// Reader, which fills them through the tied references.
template <class T, class... Messages>
concept OneOf = (std::is_same_v<std::remove_const_t<T>, Messages> || ...);

// The fields of each record, in their order on the wire.
// clang-format off
auto FieldsOf(OneOf<LeaveRoom, CloseRoom, CreateFailed, JoinFailed> auto& /*message*/) { return std::tie(); }
auto FieldsOf(OneOf<Hello> auto& m) { return std::tie(m.protocol, m.gameVersion, m.pass); }
auto FieldsOf(OneOf<CreateRoom> auto& m) { return std::tie(m.name, m.maxPlayers); }
auto FieldsOf(OneOf<JoinRoom> auto& m) { return std::tie(m.name); }
auto FieldsOf(OneOf<WantRooms> auto& m) { return std::tie(m.namePart); }
auto FieldsOf(OneOf<SetProperties> auto& m) { return std::tie(m.changes); }
auto FieldsOf(OneOf<CreateObject> auto& m) { return std::tie(m.viewId, m.path, m.pose); }
auto FieldsOf(OneOf<Call> auto& m) { return std::tie(m.viewId, m.name, m.arguments); }
auto FieldsOf(OneOf<ViewPose> auto& m) { return std::tie(m.viewId, m.pose); }
auto FieldsOf(OneOf<Poses> auto& m) { return std::tie(m.poses); }
auto FieldsOf(OneOf<RoomListing> auto& m) { return std::tie(m.name, m.playerCount, m.isOpen); }
auto FieldsOf(OneOf<LobbyJoined> auto& m) { return std::tie(m.rooms); }
auto FieldsOf(OneOf<RoomJoined> auto& m) { return std::tie(m.playerId, m.masterId, m.properties, m.objects); }
auto FieldsOf(OneOf<PlayerLeft> auto& m) { return std::tie(m.playerId, m.masterId); }
auto FieldsOf(OneOf<MasterChanged> auto& m) { return std::tie(m.masterId); }
auto FieldsOf(OneOf<Called> auto& m) { return std::tie(m.senderId, m.call); }
auto FieldsOf(OneOf<PlayerUser> auto& m) { return std::tie(m.playerId, m.userId); }
// A Vec3 by itself travels as three whole floats; only the position in a RoomPose is rounded.
auto FieldsOf(OneOf<Vec3> auto& m) { return std::tie(m.x, m.y, m.z); }
// clang-format on

template <class T>
concept Record = requires(T& record) { FieldsOf(record); };

/// Rounds to a whole number from 0 to twice `bias`, with 0 at `bias`.
std::uint32_t Quantize(float steps, int bias) {
    const auto limit = static_cast<float>(bias);
    // Clamping would let NaN through, and rounding it has no defined result. The top stops one
    // step short of the bias, so that the largest coordinate is 2^24 - 1 and still fits three
    // bytes.
    const float bounded = std::isnan(steps) ? 0 : std::clamp(steps, -limit, limit - 1);
    return static_cast<std::uint32_t>(std::lround(bounded) + bias);
}

// Two bits for the place of the largest component, then ten for each of the others, in order. The
// rotation (0, 0, 0, 1) has its largest at 3 and packs as 3, 511, 511, 511.
std::uint32_t PackRotation(Quat q) {
    const std::array rotation{q.x, q.y, q.z, q.w};
    int largest = 0;
    for (int i = 1; i < 4; ++i) {
        if (std::abs(rotation[i]) > std::abs(rotation[largest])) largest = i;
    }
    // q and -q are the same rotation, so the signs are turned to make the largest component
    // positive, and its sign need not travel.
    const float scale = std::copysign(kStepsPerComponent, rotation[largest]);
    auto bits = static_cast<std::uint32_t>(largest);
    for (int i = 0; i < 4; ++i) {
        if (i != largest) bits = bits << kComponentBits | Quantize(rotation[i] * scale, kComponentBias);
    }
    return bits;
}

Quat UnpackRotation(std::uint32_t bits) {
    const auto largest = static_cast<int>(bits >> (3 * kComponentBits));
    std::array<float, 4> rotation{};
    float squares = 0;
    // Backwards, because the component packed last lies in the lowest bits.
    for (int i = 3; i >= 0; --i) {
        if (i == largest) continue;
        const int steps = static_cast<int>(bits % (1U << kComponentBits)) - kComponentBias;
        rotation[i] = static_cast<float>(steps) / kStepsPerComponent;
        squares += rotation[i] * rotation[i];
        bits >>= kComponentBits;
    }
    // Received bits can hold three components of up to 512 steps, whose squares add up to about
    // 1.5, and the root of a negative number would be NaN. Either way the length before
    // normalizing is about 1 or more, never zero.
    rotation[largest] = std::sqrt(std::max(0.0f, 1 - squares));
    return normalized(Quat{rotation[0], rotation[1], rotation[2], rotation[3]});
}

class Writer {
public:
    Packet take() { return std::move(packet_); }

    void write(bool value) { writeFixed(value ? 1 : 0, 1); }
    void write(float value) { writeFixed(std::bit_cast<std::uint32_t>(value), sizeof value); }

    // The sign goes into the lowest bit, so that -1 is as short as 1.
    void write(int value) {
        // 3 becomes 6 and -3 becomes 5. The cast comes before the shift, so that no signed number
        // overflows.
        const std::uint32_t doubled = static_cast<std::uint32_t>(value) << 1;
        writeCount(value < 0 ? ~doubled : doubled);
    }

    void write(const std::string& text) {
        writeCount(text.size());
        packet_.insert(packet_.end(), text.begin(), text.end());
    }

    // A pose is 13 bytes long whatever it holds, nine for the position and four for the rotation;
    // kObjectBytes in the hub counts on that.
    void write(const RoomPose& pose) {
        for (const float coordinate : {pose.position.x, pose.position.y, pose.position.z}) {
            writeFixed(Quantize(coordinate * kStepsPerMetre, kCoordinateBias), kCoordinateBytes);
        }
        writeFixed(PackRotation(pose.rotation), sizeof(std::uint32_t));
    }

    void write(const RoomProperties& properties) {
        writeCount(properties.size());
        for (const auto& [key, value] : properties) {
            write(key);
            write(value);
        }
    }

    template <class T>
    void write(const std::vector<T>& items) {
        writeCount(items.size());
        for (const T& item : items) write(item);
    }

    template <class... Ts>
    void write(const std::variant<Ts...>& choice) {
        // The index is the place in the variant's list of types, so reordering that list changes
        // the meaning of packets.
        writeCount(choice.index());
        std::visit([&](const auto& value) { write(value); }, choice);
    }

    void write(const Record auto& record) {
        // The comma fold writes the fields strictly from left to right.
        std::apply([&](const auto&... fields) { (write(fields), ...); }, FieldsOf(record));
    }

private:
    // Lowest byte first, whatever the byte order of the machine.
    void writeFixed(std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) packet_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }

    // Seven bits to a byte; the eighth says that more follow.
    void writeCount(std::size_t count) {
        // 300 becomes 0xAC, 0x02: its low seven bits with the mark, then the remaining 2.
        for (; count >= 0x80; count >>= 7) packet_.push_back(static_cast<std::uint8_t>(count | 0x80));
        packet_.push_back(static_cast<std::uint8_t>(count));
    }

    Packet packet_;
};

/// After the first fault it reads zeros, so that only the end needs to ask whether all went well.
class Reader {
public:
    // Keeps only a view, so the packet's bytes must outlive the reader.
    explicit Reader(PacketView packet) : rest_(packet) {}

    // Bytes left over are a fault too.
    bool endedWell() const { return isSound_ && rest_.empty(); }

    void read(bool& value) { value = readFixed(1) != 0; }

    void read(float& value) {
        value = std::bit_cast<float>(readFixed(sizeof value));
        require(std::isfinite(value));
    }

    void read(int& value) {
        const std::uint32_t doubled = readCount();
        value = static_cast<int>(doubled % 2 == 0 ? doubled >> 1 : ~(doubled >> 1));
    }

    void read(std::string& text) {
        // The length is checked against what is left before anything is copied, so a huge count
        // allocates nothing.
        const PacketView bytes = take(readCount());
        text.assign(bytes.begin(), bytes.end());
        require(utf8::is_valid(text.begin(), text.end()));
    }

    void read(RoomPose& pose) {
        for (float* coordinate : {&pose.position.x, &pose.position.y, &pose.position.z}) {
            const int steps = static_cast<int>(readFixed(kCoordinateBytes)) - kCoordinateBias;
            *coordinate = static_cast<float>(steps) / kStepsPerMetre;
        }
        pose.rotation = UnpackRotation(readFixed(sizeof(std::uint32_t)));
    }

    void read(RoomProperties& properties) {
        // A false count stops at the first fault instead of running to its end. Of two equal keys
        // the later value stays.
        for (std::uint32_t left = readCount(); left > 0 && isSound_; --left) {
            std::string key;
            read(key);
            read(properties[key]);
        }
    }

    template <class T>
    void read(std::vector<T>& items) {
        // The loop ends early only because each item takes at least one byte. A record without
        // fields in a vector would let a short packet ask for billions of items.
        for (std::uint32_t left = readCount(); left > 0 && isSound_; --left) read(items.emplace_back());
    }

    template <class... Ts>
    void read(std::variant<Ts...>& choice) {
        const std::uint32_t chosen = readCount();
        require(chosen < sizeof...(Ts));
        // Counts through the alternatives and reads only the chosen one: for 2, the third. With an
        // index out of range none matches, and the fault is already noted.
        std::uint32_t place = 0;
        ((place++ == chosen ? read(choice.template emplace<Ts>()) : void()), ...);
    }

    void read(Record auto& record) {
        std::apply([&](auto&... fields) { (read(fields), ...); }, FieldsOf(record));
    }

private:
    void require(bool condition) { isSound_ = isSound_ && condition; }

    // Cuts the next bytes off the front. After a fault it gives an empty view, from which
    // readFixed makes 0.
    PacketView take(std::size_t count) {
        require(count <= rest_.size());
        if (!isSound_) return {};
        return std::exchange(rest_, rest_.subspan(count)).first(count);
    }

    std::uint32_t readFixed(std::size_t size) {
        const PacketView bytes = take(size);
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes.size(); ++i) value |= std::uint32_t{bytes[i]} << (8 * i);
        return value;
    }

    std::uint32_t readCount() {
        std::uint32_t count = 0;
        // Five bytes at most, with shifts from 0 to 28; a fifth that announces another is a fault.
        // After an earlier fault the first zero byte ends the loop.
        for (int shift = 0; shift < 32; shift += 7) {
            const std::uint32_t byte = readFixed(1);
            count |= (byte & 0x7F) << shift;
            if (byte < 0x80) return count;
        }
        require(false);
        return 0;
    }

    PacketView rest_;
    bool isSound_ = true;
};

template <class Message>
Packet Encode(const Message& message) {
    Writer writer;
    writer.write(message);
    return writer.take();
}

template <class Message>
std::optional<Message> Decode(PacketView packet) {
    Reader reader(packet);
    Message message;
    reader.read(message);
    if (!reader.endedWell()) return std::nullopt;
    return message;
}

}  // namespace

Packet EncodeRequest(const Request& request) {
    return Encode(request);
}

Packet EncodeEvent(const Event& event) {
    return Encode(event);
}

// Only the form has been checked here. Ranges, such as that of maxPlayers, are left to the caller,
// as ReadRequest in the hub does.
std::optional<Request> DecodeRequest(PacketView packet) {
    return Decode<Request>(packet);
}

// Nothing in a packet tells an event from a request, so the receiver must know which of the two it
// expects.
std::optional<Event> DecodeEvent(PacketView packet) {
    return Decode<Event>(packet);
}

}  // namespace velmora::rooms
