/*
 * Keeps the animator's trigger strings in one place; the value is what must match the animator,
 * not the constant's name, so VaccumeAnim fires "Vaccum" exactly as spelled here.
 */
#pragma once
// Trigger names of the player's animator.
struct AnimationConstants {
    static constexpr const char* VaccumeAnim = "Vaccum";
    static constexpr const char* SwordAnim = "Sword";
    static constexpr const char* CarryingAnim = "Carrying";
    static constexpr const char* SeedingAnim = "Seeding";
    static constexpr const char* FeedingAnim = "Feeding";
    static constexpr const char* ScytheAnim = "Scythe";
    static constexpr const char* CuttingAnim = "Cutting";
    static constexpr const char* WateringAnim = "Watering";
    static constexpr const char* EndMasking = "EndMasking";
    static constexpr const char* Raking = "Raking";
};
