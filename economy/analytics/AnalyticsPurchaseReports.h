#pragma once

#include <string>

/// What a purchase started in the store tells the analytics. Prices are the store's decimal prices
/// as numbers for the reports only; the store itself keeps them as decimals.
struct AnalyticsPurchaseInitiate {
    std::string Placement;
    std::string ProductId;
    std::string ProductName;
    std::string CurrencyCode;
    double LocalizedPrice = 0;
    double RealPrice = 0;
};

/// A purchase that failed, with the reason.
struct AnalyticsPurchaseError {
    std::string Placement;
    std::string ErrorMessage;
    std::string ProductId;
    std::string ProductName;
    std::string CurrencyCode;
    double LocalizedPrice = 0;
    double RealPrice = 0;
};

/// A completed purchase. The receipt is carried for a back end that verifies it; no report or log
/// line ever includes it.
struct AnalyticsPurchaseSuccess {
    std::string Placement;
    std::string TransactionId;
    std::string ProductId;
    std::string ProductName;
    std::string ProductType;
    std::string CurrencyCode;
    std::string Receipt;
    double LocalizedPrice = 0;
    double RealPrice = 0;
    bool IsSandbox = false;
};
