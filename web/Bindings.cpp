// The JavaScript face of WebController: a class "Controller" whose reads
// return plain objects and arrays, so a page keeps nothing that must be
// deleted but the controller itself.
#include "WebController.h"

#include <emscripten/bind.h>

namespace brelvox::web {
namespace {

using emscripten::val;

// Pushes each string in order into a fresh JavaScript array; an empty list gives an empty array,
// not null or undefined.
val strings(const std::vector<std::string>& list) {
    val out = val::array();
    for (const auto& s : list)
        out.call<void>("push", s);
    return out;
}

// Takes one snapshot of the panel, so every field of the returned object comes from the same
// moment. The display, peer, key and notice lists become arrays; every other field is set as a
// single value under its PanelView name.
val panelObject(const WebController& c) {
    const PanelView p = c.panel();
    val o = val::object();
    o.set("display", strings(p.display));
    o.set("peer", strings(p.peer));
    o.set("keys", strings(p.keys));
    o.set("led", p.led);
    o.set("channel", p.channel);
    o.set("channelDigitsVisible", p.channelDigitsVisible);
    o.set("channelKeysEnabled", p.channelKeysEnabled);
    o.set("powerOn", p.powerOn);
    o.set("resetHintVisible", p.resetHintVisible);
    o.set("deviceCaption", p.deviceCaption);
    o.set("peerLed", p.peerLed);
    o.set("peerClrEnabled", p.peerClrEnabled);
    o.set("peerNoticeVisible", p.peerNoticeVisible);
    o.set("peerNotice", strings(p.peerNotice));
    o.set("transmissionVisible", p.transmissionVisible);
    o.set("transmissionFrame", p.transmissionFrame);
    o.set("guideTopic", p.guideTopic);
    o.set("revision", p.revision);
    return o;
}

// An array with one object per item, filled by fill(object, item).
template <typename T, typename Fill> val objects(const std::vector<T>& list, Fill fill) {
    val out = val::array();
    for (const auto& item : list) {
        val o = val::object();
        // fill sets the keys on the object before it is pushed, and the object is pushed whatever
        // fill leaves in it.
        fill(o, item);
        out.call<void>("push", o);
    }
    return out;
}

// Each exercise line becomes its own object holding colour and text, kept in the bar's order.
val exerciseObject(const ExerciseView& v) {
    val o = val::object();
    o.set("seriesOver", v.seriesOver);
    o.set("task", v.task);
    o.set("lines", objects(v.lines, [](val& l, const ExerciseLineView& line) {
              l.set("colour", line.colour);
              l.set("text", line.text);
          }));
    return o;
}

// Each difference becomes an object holding field, expected and actual. An unchecked verdict still
// carries its checked and right flags and an empty array.
val verdictObject(const VerdictView& v) {
    val o = val::object();
    o.set("checked", v.checked);
    o.set("right", v.right);
    o.set("differences", objects(v.differences, [](val& one, const DifferenceView& d) {
              one.set("field", d.field);
              one.set("expected", d.expected);
              one.set("actual", d.actual);
          }));
    return o;
}

} // namespace

// Methods whose results are view structs are wrapped in optional_override lambdas that turn the
// views into plain objects. The remaining methods are bound directly, and their results need no
// such conversion.
EMSCRIPTEN_BINDINGS(brelvox) {
    using emscripten::optional_override;
    emscripten::class_<WebController>("Controller")
        .constructor<std::string, std::string>()
        .function("press", &WebController::press)
        .function("clickPeerClr", &WebController::clickPeerClr)
        .function("menu", &WebController::menu)
        .function("advance", &WebController::advance)
        .function("choosePosition", &WebController::choosePosition)
        .function("panel", optional_override([](WebController& c) { return panelObject(c); }))
        .function("seed", &WebController::seed)
        .function("exercise",
                  optional_override([](WebController& c) { return exerciseObject(c.exercise()); }))
        .function("exerciseEnd", &WebController::exerciseEnd)
        .function("exerciseTask", optional_override([](WebController& c, int task) {
                      // The task number is passed on unchanged; exerciseTask itself raises values
                      // below 1 to 1.
                      return exerciseObject(c.exerciseTask(task));
                  }))
        .function("exerciseCheck", optional_override([](WebController& c) {
                      // When no task is shown, exerciseCheck returns a default verdict, so the
                      // page receives that verdict as an object rather than an error.
                      return verdictObject(c.exerciseCheck());
                  }))
        .function("stateFile", &WebController::stateFile)
        .function("setStateFile", &WebController::setStateFile)
        .function("takeErrors",
                  optional_override([](WebController& c) { return strings(c.takeErrors()); }));
}

} // namespace brelvox::web
