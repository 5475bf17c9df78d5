/*
 * Sets the result before the base raises the event, so listeners already see NotAvailable; with an
 * ad ready, the record's result stays as given.
 */
#include "sdk/ads/InterstitialModuleImplementor.h"

namespace quendel {

void InterstitialModuleImplementor::Invoke_OnAdNeeded(AdRecord record) {
    if (!IsInterstitialAvailable()) record->SetActionResultType(AdActionResultType::NotAvailable);
    EventAdsImplementor::Invoke_OnAdNeeded(std::move(record));
}

} // namespace quendel
