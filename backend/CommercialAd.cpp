#include "backend/CommercialAd.h"

#include "core/NotBuiltYet.h"

void CommercialAd::Init() {
    NotBuiltYet("CommercialAd.Init");
}
