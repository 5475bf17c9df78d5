#pragma once

#include "economy/vibrations/VibrationPreset.h"
#include "foundation/app/ILoadableAppService.h"
#include "foundation/app/IUnLoadableAppService.h"
#include "foundation/messages/IMessageHandler.h"
#include "foundation/messages/SettingsMessages.h"
#include "foundation/ui/widgets/IVibrationsService.h"
#include "platform/scene/Component.h"

#include <string>
#include <vector>

namespace pr::clients {
class HapticsClient;
}
class SaveModelVibrations;

/// Haptic feedback by place id: each place maps to a vibration type, each type to a pattern with a
/// cooldown. The player's switch is kept in the haptics record and exchanged with the settings.
/// Registered as itself and as `IVibrationsService`, which the interface's widgets resolve.
class VibrationsService final : public pr::Component,
                                public IVibrationsService,
                                public ILoadableAppService,
                                public IUnLoadableAppService,
                                public IMessageHandler<MessageRequestSettingsToggleValue>,
                                public IMessageHandler<MessageSettingsToggleValueUpdated> {
public:
    /// One authored entry of the place list.
    struct VibrationTypeByPlaceId {
        std::string PlaceId;
        VibrationType Type = VibrationType::None;
        bool IsDisabled = false;
    };

    /// `haptics` must outlive the component.
    VibrationsService(pr::clients::HapticsClient& haptics,
                      std::vector<VibrationTypeByPlaceId> vibrationByPlaceList,
                      bool isDisableAllVibrations = false)
        : _haptics(haptics), _isDisableAllVibrations(isDisableAllVibrations),
          _vibrationByPlaceList(std::move(vibrationByPlaceList)) {}
    ~VibrationsService() override;

    /// Builds the type table, finds the haptics record, listens to the settings and registers.
    void Load() override;
    void UnLoad() override;

    /// The first entry with that place id, unless it is disabled; nothing for an unknown place.
    void Play(const std::string& placeId) override;
    void Play(VibrationType type);
    bool IsOn() const;

    void Handle(MessageRequestSettingsToggleValue& message) override;
    void Handle(MessageSettingsToggleValueUpdated& message) override;

private:
    pr::clients::HapticsClient& _haptics;
    bool _isDisableAllVibrations;
    std::vector<VibrationTypeByPlaceId> _vibrationByPlaceList;
    std::vector<VibrationPreset> _presets;
    SaveModelVibrations* _cachedSaveModel = nullptr;
    bool _isLoaded = false;
};
