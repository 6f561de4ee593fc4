#pragma once
// The first sales helper: a delivery helper bound to the first sale counter that, once the
// cheese maker's area is bought, takes its camel milk to the cheese maker instead of the counter
// when the counter has plenty on its camel-milk sale stack (more than 20) or no current order
// for camel milk.
#include "engine/Object.h"
#include "engine/Transform.h"
#include "helpers/ProductDeliveryHelper.h"

class CustomerHandler;
class StackHandler;

class ProductDeliveyHelperCheeseSupplier : public ProductDeliveryHelper {
  public:
    static constexpr int kPlentyOfMilk = 20;  // more than this on the sale stack is plenty

    engine::Ref<engine::Transform> cheeseRawMatDropPoint;  // the cheese maker's intake
    engine::Ref<::CustomerHandler> CustomerHandler;        // the counter whose orders are asked
    engine::Ref<StackHandler> milkSellStack;               // that counter's camel-milk sale stack

    void HandleDrop() override;

  private:
    bool MilkGoesToCheese();
    bool loggedNoCounter_ = false;
};
