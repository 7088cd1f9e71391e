/*
 * Small helpers the dialogue routines share for display lines, key enabling, list paging, entry
 * templates, review pages and the hand-over to the save dialogue. They change the Controller's
 * panel and state directly or through the display routines such as setMemoLine, LoadMemo and
 * ShowChannel.
 */
#include "DialogueKit.h"

#include "CallRecord.h"
#include "Controller.h"
#include "DialogSteps.h"
#include "Display.h"
#include "Power.h"
#include "Text.h"

namespace brelvox {

std::string line(const Controller& c, int i) {
    return c.panel.display[static_cast<std::size_t>(i)];
}

void setLine(Controller& c, int i, const std::string& text) {
    setMemoLine(c, i, text);
}

// stepBackInEntry and completeChannelLine read DisplayLine2, so writing only the panel line would
// leave them working on old text.
void setWorkLine2(Controller& c, const std::string& text) {
    c.state.DisplayLine2 = text;
    setLine(c, 1, text);
}

void setKeys(Controller& c, std::initializer_list<Key> keys, bool on) {
    for (const auto k : keys)
        c.panel.setKey(k, on);
}

void setKeys(Controller& c, KeyMask keys, bool on) {
    for (std::size_t i = 0; i < kKeyCount; ++i)
        if (keys & (KeyMask{1} << i)) c.panel.setKey(static_cast<Key>(i), on);
}

void tuneChannel70(Controller& c) {
    c.state.Channel = 70;
    ShowChannel(c, "70");
}

const char* nextInList(Controller& c, std::span<const char* const> list) {
    auto& s = c.state;
    const auto n = list.size();
    // ListStep counts 1..n and wraps. With three entries, 0 or 3 gives 1 and entry 0, and 1 gives
    // 2. A ListStep left past the end by another list also restarts at 1.
    s.ListStep = s.ListStep >= n ? 1 : s.ListStep + 1;
    return list[s.ListStep - 1u];
}

void loadMmsiTemplate(Controller& c, const char* section) {
    LoadMemo(c, section);
    c.state.EntryCursor = kFirstMmsiPlace;
}

void completeChannelLine(Controller& c) {
    const std::string l2 = c.state.DisplayLine2;
    // Acts only while the second channel place is still '_'. Both places empty restores the
    // channel template, and one digit typed becomes that channel with a leading zero, so '7' gives
    // "CH 07".
    if (l2.size() < 12 || l2[11] != '_') return;
    if (l2[10] == '_')
        setWorkLine2(c, kChannelTemplate);
    else
        setWorkLine2(c, std::string("       CH 0") + l2[10]);
}

void stepBackInEntry(Controller& c) {
    auto& s = c.state;
    if (s.EntryCursor < 5) return;
    s.EntryCursor -= 2;
    setWorkLine2(c, replaceAt(s.DisplayLine2, static_cast<std::size_t>(s.EntryCursor), '_',
                              kDisplayLineMax));
}

void handOverToSave(Controller& c, std::uint8_t step) {
    auto& s = c.state;
    s.DialogStep = step;
    s.ClearMenuFlags();
    s.StoreCallMenu = true;
    c.routines.StoreCallKey(c);
}

std::string reviewLine2(Controller& c, const ReviewPage& page) {
    if (page.fixed) return page.fixed;
    std::string value = c.ReadI(page.value);
    if (value.empty()) value = page.fallback;
    if (page.centreIn > 0) return centred(value, page.centreIn);
    return page.prefix + value;
}

void showReviewPage(Controller& c, const ReviewPage& page) {
    if (page.screen)
        LoadMemo(c, page.screen);
    else
        setMemoLines(c, page.line1, reviewLine2(c, page));
    if (page.digitsOff) DisableDigits(c);
    setKeys(c, page.enable, true);
    setKeys(c, page.disable, false);
}

void openGroupMmsiEntry(Controller& c) {
    auto& s = c.state;
    s.DialogStep = GroupListSteps::NumberEntry;
    LoadMemo(c, "[Group1]");
    s.GroupMemMenu = true;
    s.MemEditMode = true;
    s.EntryCount = 3; // the first place of the template is 4
    c.panel.setKey(Key::Clr, true);
    c.panel.setKey(Key::Call, false);
    EnableDigits(c);
}

} // namespace brelvox
