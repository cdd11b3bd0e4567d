/*
 * Small displays that drive themselves, by a routine or a step each frame, or that set their
 * picture when enabled or called. They share no state. The routines are held as jobs, so that they
 * can be stopped or asked whether they still run.
 */
#include "shell/utilities/displays.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "shell/utilities/motion.h"

namespace kerb {

void showAtNativeSize(Image& image, const Sprite& picture) {
    image.sprite = picture;
    if (picture.texture) image.get<UiRect>()->size = Vec2(picture.texture->width, picture.texture->height);
}

void TVSpriteFader::onCreate() {
    spriteRenderer = get<MeshRenderer>();
    ownMaterial(object());
}

void TVSpriteFader::onEnable() {
    // An empty list must not reach showSlides, which takes a remainder by its size.
    if (tvSprites.empty()) return;
    spriteRenderer->material->texture = tvSprites.front().texture;
    // A fade stopped halfway would have left the picture partly transparent.
    spriteRenderer->tint = colours::white;
    fadeRoutine = run(showSlides());
}

Routine TVSpriteFader::showSlides() {
    for (;;) {
        co_await seconds(switchInterval);
        co_await fade(1, 0);
        currentIndex = (currentIndex + 1) % tvSprites.size();
        spriteRenderer->material->texture = tvSprites[currentIndex].texture;
        co_await fade(0, 1);
    }
}

Routine TVSpriteFader::fade(float from, float to) {
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += time::delta()) {
        spriteRenderer->tint.a = lerp(from, to, elapsed / fadeDuration);
        co_await nextFrame();
    }
    // Lands on the exact value, also when fadeDuration is zero and the loop is skipped.
    spriteRenderer->tint.a = to;
}

void ColorChanger::onFrame() {
    // With a duration of 2, the glow is half way at 1 second, blue at 2 and red again at 4.
    spriteRenderer->tint = lerp(colours::red, colours::blue, pingPong(time::now() / duration, 1));
    timer += time::delta();
    if (timer < delay) return;
    // The blue lamps come on first, since red starts false. Until the first delay has passed, both
    // sets stay as they were.
    for (const Ref<Object>& lamp : Blues) lamp->setActive(!red);
    for (const Ref<Object>& lamp : Reds) lamp->setActive(red);
    timer = 0;
    red = !red;
}

void GarageButtonUIHandler::onEnable() {
    // The shortest list sets the limit, so one index fits all three.
    const int count = int(std::min({carSprites.size(), carNames.size(), carTimes.size()}));
    if (count == 0) return;
    const int index = dice().integer(0, count);
    showAtNativeSize(*carImage, carSprites[index]);
    carNameText->text = carNames[index];
    timeText->text = carTimes[index];
}

void BombFiller::StartFiller() {
    if (!fillImage) return log::error("Fill Image is not assigned!");
    fillImage->fillAmount = 0;
    StartFilling();
}

void BombFiller::StartFilling() {
    // A second start while filling adds no second routine; after StartFiller the running one
    // carries on from zero.
    if (!isFilling()) filling_ = run(fill());
}

Routine BombFiller::fill() {
    while (fillImage->fillAmount < targetFillAmount) {
        fillImage->fillAmount += time::delta() * fillSpeed;
        co_await nextFrame();
    }
    // The bar ends full even if the target was lower.
    fillImage->fillAmount = 1;
    // Cleared before the event, so that a listener can start the filler again.
    filling_ = {};
    onFillComplete();
}

void ImageFill::onFrame() {
    const float end = isFill ? 1 : 0;
    // A fillValue of 0.5 and a fillSpeed of 0.4 move it 0.2 a second, five seconds from end to
    // end.
    fillImage->fillAmount = moveTowards(fillImage->fillAmount, end, fillValue * fillSpeed * time::delta());
    if (isFill ? fillImage->fillAmount >= end : fillImage->fillAmount <= end) isFill = !isFill;
}

void Highlighter_Script::Track_highlighterbnt(int index) {
    // All marks go off first, so only one is left on. The index counts from 0.
    for (const Ref<Object>& button : allbtns) button->child(0).setActive(false);
    allbtns.at(index)->child(0).setActive(true);
}

}  // namespace kerb
