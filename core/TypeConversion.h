#pragma once
// Between the train's stack kinds and the products they carry. No state.
#include "core/ItemType.h"
#include "core/StackType.h"

class TypeConversion {
  public:
    // The train stack kind that carries the product; general for any product no train takes.
    static StackType itemStack_SellerConversion(ItemType item);
    // The product a train stack kind carries; none for every other kind (trainDH included).
    static ItemType itemStack_SellerConversion(StackType stack);
};
