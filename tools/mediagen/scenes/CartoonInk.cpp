/*
 * Paints inked cartoon parts straight onto the caller's canvas, so whatever is drawn later covers
 * what is already there. Toon lays its ink under the fill, while the eye and the mouth lay theirs
 * over it. Confetti draws from the caller's generator and so moves that sequence on.
 */
#include "CartoonInk.h"

#include <cmath>

#include "SceneKit.h"

namespace mediagen {

// The ink goes down first and the fill covers its inner half, so shapes made of overlapping parts
// get one outline around the whole.
void Toon(Canvas& c, const Path& shape, Color col, float x0, float y0, float x1, float y1, float ink) {
    // Half the band ends up hidden, so the width is doubled: ink 7 strokes 14 and shows 7.
    c.Fill(Outline(shape, ink * 2), kInk);
    c.Fill(shape, Lit(Flat(col), x0, y0, x1, y1, 1.12f, 0.82f));
}

void ToonEye(Canvas& c, float x, float y, float r, float lookX, float lookY) {
    Path white;
    white.AddCircle(x, y, r);
    c.Fill(white, Color{1, 1, 1});
    c.Fill(Outline(white, r * 0.14f + 2), kInk);
    Path pupil;
    pupil.AddCircle(x + lookX * r * 0.35f, y + lookY * r * 0.35f, r * 0.48f);
    c.Fill(pupil, kInk);
    Path glint;
    glint.AddCircle(x + lookX * r * 0.35f - r * 0.18f, y + lookY * r * 0.35f - r * 0.2f, r * 0.16f);
    c.Fill(glint, Color{1, 1, 1});
}

void Smile(Canvas& c, float x, float y, float w, float open) {
    Path mouth;
    // A quadratic curve reaches half its control offset, so mid-mouth the lips dip 0.8 and 0.25 of
    // w * open.
    mouth.MoveTo(x - w, y)
        .QuadTo(x, y + w * open * 1.6f, x + w, y)
        .QuadTo(x, y + w * open * 0.5f, x - w, y)
        .Close();
    c.Fill(mouth, Color::Hex(0x8A2038));
    Path tongue;
    tongue.AddEllipse(x, y + w * open * 0.7f, w * 0.4f, w * open * 0.3f);
    c.Fill(tongue, Color::Hex(0xF07A8A));
    c.Fill(Outline(mouth, 5), kInk);
}

void Confetti(Canvas& c, Rng& rng, int count, const std::vector<Color>& colours) {
    for (int k = 0; k < count; ++k) {
        Path p;
        float x = rng.Range(0, kDesign), y = rng.Range(0, kDesign), s = rng.Range(6, 14);
        if (rng.Chance(0.5f))
            p.AddCircle(x, y, s * 0.6f);
        else
            p.AddStar(x, y, s, s * 0.45f, 5, rng.Range(0, kPi));
        c.Fill(p, rng.Pick(colours));
    }
}

}  // namespace mediagen
