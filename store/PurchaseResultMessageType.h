#pragma once

/// The short message a purchase's end shows.
enum class PurchaseResultMessageType { None = 0, PurchaseSuccess = 1, PurchaseFailed = 2, NoInternet = 5 };
