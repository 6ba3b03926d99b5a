// The show's timeline, counted in vertical retraces.
#include <cstdint>

#include "kit/display.h"
#include "kit/palette.h"
#include "picshow/picshow.h"
#include "picshow/pictures.h"

namespace picshow {

namespace {

constexpr int fadeSteps = 63;
constexpr int retracesPerFadeStep = 3;
constexpr int16_t firstHoldFrames = 350;
constexpr int16_t secondHoldFrames = 385;
constexpr uint16_t secondPage = 32000;

// The program's data, with its load values; a fresh copy for every run.
struct PictureShowRecords {
    kit::Palette fadeInPalette = filled(0);     // raised in place toward PicturePalette
    kit::Palette fadeDownPalette = filled(63);  // lowered in place toward HandOverPalette
    int16_t holdCounter = 0;

    static constexpr kit::Palette filled(uint8_t value) {
        kit::Palette p{};
        p.fill(value);
        return p;
    }
};

// One step: the new palette first, so that its upload starts right at the
// beginning of the third retrace.
void fadeStep(pc::Machine& m, kit::Palette& working, kit::FadeDirection direction,
              const kit::Palette& target) {
    kit::fadePaletteStep(working.data(), working.size(), direction, target.data());
    for (int i = 0; i < retracesPerFadeStep; ++i) {
        kit::waitVerticalRetrace(m);
    }
    kit::uploadPalette(m, working);
}

void hold(pc::Machine& m, int16_t& holdCounter, int16_t frames) {
    do {
        kit::waitVerticalRetrace(m);
        holdCounter = static_cast<int16_t>(holdCounter + 1);
    } while (holdCounter < frames);
}

}  // namespace

void runPictureShow(pc::Machine& m) {
    PictureShowRecords records;
    setUnchained400LineMode(m);
    // All black before the pictures go in, so their copying never shows.
    kit::uploadPalette(m, records.fadeInPalette);
    uploadPictures(m);
    for (int step = 0; step < fadeSteps; ++step) {
        fadeStep(m, records.fadeInPalette, kit::FadeDirection::Up, PicturePalette);
    }
    hold(m, records.holdCounter, firstHoldFrames);
    kit::setStartAddress(m, secondPage);
    for (int step = 0; step < fadeSteps; ++step) {
        fadeStep(m, records.fadeDownPalette, kit::FadeDirection::Down, HandOverPalette);
    }
    records.holdCounter = 0;
    hold(m, records.holdCounter, secondHoldFrames);
    // The program sets no exit code of its own; nothing reads it, so DOS is
    // handed 0.
    m.dosTerminate(0);
}

}  // namespace picshow
