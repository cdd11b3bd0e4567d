/*
 * Declares what an attribution back end has to offer: start-up calls, an id, and a track overload
 * for each of two kinds of record, ad impressions and purchases.
 */
#pragma once

#include <string>

namespace kerb {

/// The attribution service.
class Attribution {
public:
    // The values are spelt out because they leave the program: the local back end writes them to
    // its records, so renumbering would change their meaning there.
    enum class AdKind { AppOpen = 0, Rewarded = 1, Interstitial = 3, Banner = 5, Rectangle = 10 };

    struct Impression {
        std::string network, mediationPlatform, networkAppId, placement;
        AdKind kind = AdKind::AppOpen;
        // Scaled up from a single showing: one that earned 0.002 is given as 2.
        double revenuePerThousand = 0;
        std::string currency;
        bool rendered = true;
    };

    struct Purchase {
        std::string productName, productId;
        int quantity = 0;
        std::string currency, orderId;
        int status = 1;  // paid
        std::string payType;
        double amount = 0;
    };

    struct Configuration {
        bool debug = false;
        bool logs = true;
    };

    virtual ~Attribution() = default;

    virtual void preInitialise(const std::string& appKey) = 0;
    virtual void initialise(const std::string& appKey, const std::string& userCode, Configuration configuration) = 0;
    virtual std::string distinctId() const = 0;
    virtual void track(const Impression& impression) = 0;
    virtual void track(const Purchase& purchase) = 0;
};

}  // namespace kerb
