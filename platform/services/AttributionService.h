#pragma once
// Stand-in for the attribution service: connect with an application key and a store type,
// advertisement impressions as JSON text, and the per-kind impression subscriptions. Each call is
// journalled ("attribution-journal.jsonl"); tests read the calls back from memory.
#include <string>
#include <vector>

#include "platform/Journal.h"

namespace platform {

class AttributionService {
  public:
    struct Call {
        std::string name;  // "Connect", "TrackAdImpression", "Subscribe"
        std::string text;  // the key and store type, the impression JSON, or the kind
    };
    static AttributionService& Shared();
    // Forgets the calls and points the journal at the state folder.
    static void Reset();

    void Connect(const std::string& appKey, const std::string& storeType);
    void TrackAdImpression(const std::string& impressionJson);
    void SubscribeImpressions(const std::string& kind, const std::string& unitId);
    bool connected() const { return connections_ > 0; }
    int connections() const { return connections_; }
    const std::vector<Call>& calls() const { return calls_; }

  private:
    AttributionService();
    int connections_ = 0;
    std::vector<Call> calls_;
    Journal journal_;
};

}  // namespace platform
