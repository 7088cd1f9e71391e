#pragma once
// Everything the controller shows, as plain data. The core writes it, the
// front end draws it, tests read it. Texts are Windows-1252.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace brelvox {

// In the order the simulator prints enabled keys.
enum class Key : std::uint8_t {
    Sos,
    Call,
    Clr,
    Rst,
    Next,
    Ent,
    D1,
    D2,
    D3,
    D4,
    D5,
    D6,
    D7,
    D8,
    D9,
    D0,
    Count
};
constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);
const char* keyName(Key key); // "SOS", "CALL", ..., "1", ..., "0"
// The key keyName() names so; nothing for any other text.
std::optional<Key> keyNamed(std::string_view name);
Key digitKey(int digit); // 0..9

// The other things on the panel a learner can click.
enum class PanelControl : std::uint8_t {
    Power,
    Hotspot16,
    Hotspot70,
    ChannelUp,
    ChannelDown,
    PeerClr
};

enum class TextColor : std::uint8_t { Black, Silver };

struct PanelModel {
    // Memo1: always exactly two lines.
    std::array<std::string, 2> display{};
    TextColor displayColor = TextColor::Black;
    bool displayBold = true; // not at high resolutions, where bold Courier smears

    // Memo2, the peer station's display, and its panel.
    std::array<std::string, 2> peer{"       DSC on watch", ".............."};
    TextColor peerColor = TextColor::Black;
    bool peerPanelSilver = true;

    std::array<bool, kKeyCount> keyEnabled = [] {
        std::array<bool, kKeyCount> all{};
        all.fill(true);
        return all;
    }();
    bool keyEnabledFor(Key k) const { return keyEnabled[static_cast<std::size_t>(k)]; }
    void setKey(Key k, bool on) { keyEnabled[static_cast<std::size_t>(k)] = on; }

    bool led = false;              // LR
    bool resetHintVisible = false; // Label12 "Weiter mit  RESET !"
    std::string deviceCaption;     // Label1

    // The radio: channel digits LCD1/LCD2 and its controls.
    std::string channelText = "16";
    bool channelDigitsVisible = false;
    bool channelKeysEnabled = true; // UPT, DWNT
    bool hotspotsEnabled = true;

    bool powerOn = true; // PSwitch
    bool powerOffHintVisible = false;
    bool solutionsEnabled = true; // "&DSC-Lösungen"
    bool configEnabled = true;    // "&Konfiguration"
    bool exerciseBarVisible = true;

    // The received-call notice Panel11 over the peer station, and the peer
    // station's keypad picture (its CLR picture Image4 confirms).
    bool peerNoticeVisible = false;
    std::array<std::string, 3> peerNotice{};
    bool peerClrEnabled = false;         // Image4, the peer's CLR picture
    bool peerConfirmHintVisible = false; // Label3 "bestätigen Sie mit CLR"
    bool peerLed = false;                // Shape2

    // The guidance topic a solution scenario asked for, 0 when none.
    int guidanceTopic = 0;

    bool animationVisible = false;
    bool animationRunning = false;
    // The transmission animation is shown exactly while it runs.
    void showAnimation(bool on) {
        animationVisible = on;
        animationRunning = on;
    }
    int animationFrame = 0;

    // Raised once after each handled event; the view repaints from the model.
    std::function<void()> onChanged;
    std::uint64_t revision = 0;
};

} // namespace brelvox
