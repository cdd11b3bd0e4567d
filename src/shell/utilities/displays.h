// Screens, lamps and bars that run by themselves.
#pragma once

#include "engine/core/event.h"
#include "engine/render/material.h"
#include "engine/ui/graphics.h"

namespace kerb {

class MeshRenderer;

/// Gives the image its picture, at the size that the picture was drawn, a pixel to a unit of the interface. A
/// picture from the icon font has no such size, and keeps the image's.
void showAtNativeSize(Image& image, const Sprite& picture);

/// A slideshow on its object's renderer, whose material should blend.
class TVSpriteFader : public Component {
public:
    std::vector<Sprite> tvSprites;
    float switchInterval = 3, fadeDuration = 1;  // seconds

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override { fadeRoutine.stop(); }
    Routine showSlides();
    Routine fade(float from, float to);

    Ref<MeshRenderer> spriteRenderer;
    std::size_t currentIndex = 0;
    Job fadeRoutine;
};

/// A police light: a glow that swings between red and blue, and two sets of lamps that take turns.
class ColorChanger : public Component {
public:
    Ref<MeshRenderer> spriteRenderer;
    float duration = 1;  // seconds from red to blue
    float delay = 1;     // seconds that a set of lamps stays on
    std::vector<Ref<Object>> Reds, Blues;

private:
    void onFrame() override;

    bool red = false;
    float timer = 0;
};

/// Shows a car picked at random, with its name and time, whenever it appears.
class GarageButtonUIHandler : public Component {
public:
    Ref<Image> carImage;
    Ref<Label> carNameText, timeText;
    std::vector<Sprite> carSprites;
    std::vector<std::string> carNames, carTimes;

private:
    void onEnable() override;
};

/// Fills a bar once, on request.
class BombFiller : public Component {
public:
    Ref<Image> fillImage;
    float fillSpeed = 0.5f;  // a second
    float targetFillAmount = 1;
    Event<> onFillComplete;

    /// From empty.
    void StartFiller();
    void StartFilling();
    bool isFilling() const { return filling_.running(); }

private:
    Routine fill();

    Job filling_;
};

/// Fills and empties a bar for ever.
class ImageFill : public Component {
public:
    Ref<Image> fillImage;
    float fillValue = 0, fillSpeed = 0;  // their product is the change a second
    bool isFill = true;

private:
    void onFrame() override;
};

/// Marks one of several buttons. Each keeps its mark as its first child.
class Highlighter_Script : public Component {
public:
    std::vector<Ref<Object>> allbtns;

    void Track_highlighterbnt(int index);
};

}  // namespace kerb
