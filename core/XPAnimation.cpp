/*
 * Starts the burst on SetXp and kills any sequence on disable.
 */
#include "core/XPAnimation.h"

void XPAnimation::SetXp(int Xp) {
    XpAmount = Xp;
    if (UIParticle* particles = vfx.get()) particles->Play();
}

void XPAnimation::OnDisable() {
    if (sequence) sequence->Kill(false);
}
