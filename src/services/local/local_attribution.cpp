/*
 * Appends ad impressions and purchases to one local file in place of sending them anywhere. The
 * start-up calls do nothing, so track does not depend on them having been made.
 */
#include "services/local/local_services.h"
#include "services/local/record_file.h"

namespace kerb {
namespace {

class LocalAttribution final : public Attribution {
public:
    // A file needs no key, and must not hold one.
    void preInitialise(const std::string&) override {}
    void initialise(const std::string&, const std::string&, Configuration) override {}
    // The same on every device and in every run, so it cannot tell players apart.
    std::string distinctId() const override { return "local"; }

    // The "record" field is what separates impressions from purchases in the shared file. The kind
    // goes out as its number, so an interstitial is written as 3; an enum class needs the cast for
    // that.
    void track(const Impression& ad) override {
        records_.append({{"record", "ad_impression"},
                         {"network", ad.network},
                         {"mediation_platform", ad.mediationPlatform},
                         {"network_app_id", ad.networkAppId},
                         {"placement", ad.placement},
                         {"ad_kind", static_cast<long long>(ad.kind)},
                         {"revenue_per_thousand", ad.revenuePerThousand},
                         {"currency", ad.currency},
                         {"rendered", ad.rendered}});
    }

    // Whole numbers are widened to long long, the integer type that a JsonValue is read back as,
    // while the amount stays a double.
    void track(const Purchase& purchase) override {
        records_.append({{"record", "purchase"},
                         {"product_name", purchase.productName},
                         {"product_id", purchase.productId},
                         {"quantity", static_cast<long long>(purchase.quantity)},
                         {"currency", purchase.currency},
                         {"order_id", purchase.orderId},
                         {"status", static_cast<long long>(purchase.status)},
                         {"pay_type", purchase.payType},
                         {"amount", purchase.amount}});
    }

private:
    RecordFile records_{"attribution.jsonl"};
};

}  // namespace

std::shared_ptr<Attribution> makeLocalAttribution() { return std::make_shared<LocalAttribution>(); }

}  // namespace kerb
