#pragma once

#include <string>

namespace quendel {

/// What one consent form ended with, for the user analytics.
class ICmpInfo {
public:
    virtual ~ICmpInfo() = default;
    virtual const std::string& TcfString() const = 0;
    virtual const std::string& AdditionalConsents() const = 0;
    virtual int Num() const = 0;
    virtual float Time() const = 0;
};

class CmpInfo final : public ICmpInfo {
public:
    /// Notes the form's number and the real time now.
    explicit CmpInfo(int num);
    /// Reads the consent strings the form left behind and the time since creation.
    void Update();

    const std::string& TcfString() const override { return _tcfString; }
    const std::string& AdditionalConsents() const override { return _additionalConsents; }
    int Num() const override { return _num; }
    float Time() const override { return _time; }

private:
    std::string _tcfString;
    std::string _additionalConsents;
    int _num;
    float _time = 0;
    double _createdAt;
};

} // namespace quendel
