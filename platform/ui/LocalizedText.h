#pragma once

#include "platform/scene/Component.h"
#include "platform/signal/ScopedConnection.h"

#include <string>

namespace pr {

/// Fills the Text on its object with the localised text of a term while enabled, again whenever
/// the language changes.
class LocalizedText : public Component {
public:
    const std::string& Term() const { return _term; }
    void SetTerm(std::string term);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Refresh();

    std::string _term;
    ScopedConnection _subscription;
};

} // namespace pr
