#pragma once

#include <string>

namespace lumora::engine {

class Audio;
class Letterbox;
class Node;
class Scene;
class Screen;

// Where keys act: the control with the focus (null while keys are not in
// use) and the ring's tree.
struct FocusDump {
    const Node* control = nullptr;
    const Node* ring = nullptr;
};

// What the dump command writes, as one line of JSON: {"scene": the current
// scene's name, "output": [w, h] of the window, "game": [x, y, w, h] of the
// game's box in it, "root" and "persistent": the node trees, "audio"}. Each
// node has name, kind, visible, position, size, rect (the box on the output
// in pixels, top-left origin: [x, y, w, h]), clips (nodes that cut their
// children to their box), text and fontPx (labels only: the text and its
// font's pixel size on this screen) and children, nested; "focus": the
// focused control's name and the ring's tree, or null while the ring is
// hidden. A missing
// scene or audio is null. Takes the effects from the audio's journal.
std::string dumpScenes(const Scene* current, const Node& persistent, Audio* audio,
                       const Screen& screen, const Letterbox& view, FocusDump focus = {});

// What is heard, one line of JSON: {"music": name or null, "effects":
// [names started since the previous dump]}. Takes the effects from the
// journal.
std::string dumpAudio(Audio& audio);

}  // namespace lumora::engine
