/*
 * Reads product prices from balance JSON, entry by entry into two lists, and looks a price up by
 * product.
 */
#include "core/ByProductDetails.h"

#include "core/BalanceJson.h"

void ByProductDetails::ByProductData::Read(const balance_json::Json& j, ByProductData& r) {
    balance_json::Get(j, "type", r.type);
    balance_json::Get(j, "price", r.price);
}

void ByProductDetails::ByProductDataDoubleList::Read(const balance_json::Json& j,
                                                     ByProductDataDoubleList& r) {
    r.ListA = balance_json::ListMember<ByProductData>(j, "ListA", ByProductData::Read);
    r.ListB = balance_json::ListMember<ByProductData>(j, "ListB", ByProductData::Read);
}

std::optional<int> ByProductDetails::PriceOf(ItemType type) const {
    // Scans in list order; a listed price of 0 comes back as 0, distinct from the nullopt of an
    // unlisted product.
    for (const ByProductData& d : data)
        if (d.type == type) return d.price;
    return std::nullopt;
}
