#pragma once
// A mission that counts towards a goal: it completes once Obtained reaches Required.
namespace Assets::Brimvale::Scripts::Missions {

class IMissionItemTracker {
public:
    virtual ~IMissionItemTracker() = default;
    virtual int Obtained() const = 0;
    virtual void set_Obtained(int value) = 0;
    virtual int Required() const = 0;
    virtual void set_Required(int value) = 0;
};

}  // namespace Assets::Brimvale::Scripts::Missions
