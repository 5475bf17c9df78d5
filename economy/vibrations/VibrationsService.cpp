/*
 * Turns a place id into a vibration type and the type into a preset, which plays if the player's
 * switch is on and its cooldown has passed. Load builds the presets, finds the saved record and
 * registers for messages and as a service; UnLoad takes the registrations back. The settings
 * messages read and write the same record that playback checks.
 */
#include "economy/vibrations/VibrationsService.h"

#include "economy/vibrations/SaveDataVibrations.h"
#include "foundation/app/ServiceLocator.h"
#include "foundation/messages/MessageExt.h"
#include "foundation/save/SaveLoadService.h"
#include "platform/loop/Time.h"

#include <stdexcept>

namespace {

// Cooldowns belong to the type, not the pattern: Complete and ShortComplete share "Success", yet
// wait 0.2 s and 0.01 s independently. A pattern name that does not exist gives the empty pattern
// without an error. VibrationType::None has no row, so it plays nothing.
std::vector<VibrationPreset> TypeTable() {
    auto preset = [](VibrationType type, std::string_view pattern, float cooldown) {
        return VibrationPreset(type, CustomHapticPresets::GetPresetByType(pattern), cooldown);
    };
    return {preset(VibrationType::Easy, "Selection", 0.08f),
            preset(VibrationType::Warning, "Warning", 0.08f),
            preset(VibrationType::LightImpact, "LightImpact", 0.0f),
            preset(VibrationType::Complete, "Success", 0.2f),
            preset(VibrationType::ShortComplete, "Success", 0.01f),
            preset(VibrationType::NormalImpact, "MediumImpact", 0.1f),
            preset(VibrationType::FastImpact, "Failure", 0.1f),
            preset(VibrationType::LongSoftAttention, "SoftImpact", 0.08f),
            preset(VibrationType::StrongMistake, "HeavyImpact", 0.1f),
            preset(VibrationType::Attention, "RigidImpact", 0.1f)};
}

} // namespace

// Without this, the message handlers and the service registrations would still refer to the
// destroyed object if nobody had called UnLoad.
VibrationsService::~VibrationsService() { UnLoad(); }

void VibrationsService::Load() {
    _presets = TypeTable();
    _cachedSaveModel = ResolveService<SaveLoadService>()->GetSaveModel<SaveModelVibrations>();
    // Thrown before anything is registered and with `_isLoaded` still false, so the destructor's
    // UnLoad has nothing to undo.
    if (!_cachedSaveModel) throw std::logic_error("VibrationsService: the haptics record is not loaded");
    MessageExt::RegisterHandler<MessageRequestSettingsToggleValue>(*this);
    MessageExt::RegisterHandler<MessageSettingsToggleValueUpdated>(*this);
    RegisterService<VibrationsService>(this);
    RegisterService<IVibrationsService>(this);
    _isLoaded = true;
}

void VibrationsService::UnLoad() {
    // UnLoad can run twice, once from the app and again from the destructor; the flag makes the
    // second call do nothing.
    if (!_isLoaded) return;
    _isLoaded = false;
    MessageExt::UnRegisterHandler<MessageRequestSettingsToggleValue>(*this);
    MessageExt::UnRegisterHandler<MessageSettingsToggleValueUpdated>(*this);
    UnRegisterService<IVibrationsService>();
    UnRegisterService<VibrationsService>();
    _cachedSaveModel = nullptr;
}

bool VibrationsService::IsOn() const {
    return _cachedSaveModel && _cachedSaveModel->Data().VibrationsIsOn.Value();
}

void VibrationsService::Play(const std::string& placeId) {
    for (const VibrationTypeByPlaceId& entry : _vibrationByPlaceList) {
        if (entry.PlaceId != placeId) continue;
        // A disabled entry still ends the search, so a later entry with the same id does not take
        // its place.
        if (!entry.IsDisabled) Play(entry.Type);
        return;
    }
}

void VibrationsService::Play(VibrationType type) {
    if (_isDisableAllVibrations || !IsOn()) return;
    for (VibrationPreset& preset : _presets) {
        if (preset.Type() != type) continue;
        preset.Play(pr::Time::GameTime(), _haptics);
        return;
    }
}

void VibrationsService::Handle(MessageRequestSettingsToggleValue& message) {
    // Other toggles share this message type and are left to their own handlers.
    if (message.ToggleType != SettingsToggleType::Vibro) return;
    MessageResponseSettingsToggleValue response;
    response.ToggleType = SettingsToggleType::Vibro;
    response.IsOn = IsOn();
    MessageExt::DispatchMessage(std::move(response));
}

void VibrationsService::Handle(MessageSettingsToggleValueUpdated& message) {
    if (message.ToggleType != SettingsToggleType::Vibro || !_cachedSaveModel) return;
    // The value is stored before playing, because Play checks it: switching haptics on is
    // confirmed by a vibration, switching them off stays silent.
    _cachedSaveModel->Data().VibrationsIsOn.SetValue(message.IsOn);
    Play("ToggleVibration");
}
