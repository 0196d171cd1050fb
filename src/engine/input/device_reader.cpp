/*
 * Translates SDL events into reports on Devices, one event per call of Read. Positions are turned
 * from SDL's top-left origin into screen pixels with y pointing up. Controllers are opened and
 * closed as their events arrive, and _slotOfInstance ties each opened one to the slot that Devices
 * gave it. Button and axis events find their slot through that map, so events from a controller
 * without a slot are dropped.
 */
#include "engine/input/device_reader.h"

#include <SDL.h>

#include "engine/input/devices.h"

namespace engine {
namespace {

// The constructor starts what is listed here and the destructor quits the same list, which keeps
// SDL's count of users per subsystem in balance.
constexpr Uint32 kDeviceSubsystems[] = {SDL_INIT_GAMECONTROLLER, SDL_INIT_SENSOR};

// Keys, pad buttons and pad axes are cast straight from SDL's numbers, so the enums must keep
// SDL's values. These checks stop the build if the entries they name drift apart.
static_assert(static_cast<int>(Key::RightAlt) == SDL_SCANCODE_RALT && static_cast<int>(Key::Up) == SDL_SCANCODE_UP);
static_assert(static_cast<int>(PadButton::Right) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(static_cast<int>(PadAxis::RightTrigger) == SDL_CONTROLLER_AXIS_TRIGGERRIGHT);

void ReadKey(const SDL_KeyboardEvent& event, Devices& devices) {
    // A scancode names the place of a key on the keyboard, not the letter that the layout puts
    // there. Repeats of a held key also pass through here as pressed.
    const auto key = static_cast<Key>(event.keysym.scancode);
    devices.ReportKey(key, event.state == SDL_PRESSED);
}

void ReadMouseButton(const SDL_MouseButtonEvent& event, Devices& devices) {
    const bool down = event.state == SDL_PRESSED;
    if (event.button == SDL_BUTTON_LEFT) {
        devices.ReportMouseButton(MouseButton::Left, down);
    } else if (event.button == SDL_BUTTON_RIGHT) {
        devices.ReportMouseButton(MouseButton::Right, down);
    } else if (event.button == SDL_BUTTON_MIDDLE) {
        devices.ReportMouseButton(MouseButton::Middle, down);
    }
}

}  // namespace

DeviceReader::DeviceReader() {
    // A finger must not arrive a second time as the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Without these the keyboard and mouse still work, so a failure is no error.
    for (const Uint32 subsystem : kDeviceSubsystems) {
        SDL_InitSubSystem(subsystem);
    }
    // Opens the first accelerometer found. SDL sends updates just for opened sensors, which is why
    // Read takes a sensor event without asking which kind it is.
    for (int sensor = 0; sensor < SDL_NumSensors(); ++sensor) {
        if (SDL_SensorGetDeviceType(sensor) == SDL_SENSOR_ACCEL) {
            SDL_SensorOpen(sensor);
            break;
        }
    }
}

DeviceReader::~DeviceReader() {
    for (const Uint32 subsystem : kDeviceSubsystems) {
        SDL_QuitSubSystem(subsystem);
    }
}

void DeviceReader::Read(const SDL_Event& event, Devices& devices, Vec2 screenPixels, float pixelsPerPoint) {
    // Mouse positions come in window points, so they are scaled before the flip. With 2 pixels per
    // point and a screen 1200 pixels high, (100, 50) becomes (200, 1100).
    const auto toScreen = [&](int x, int y) { return Vec2(x * pixelsPerPoint, screenPixels.y - y * pixelsPerPoint); };
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ReadKey(event.key, devices);
            break;
        case SDL_TEXTINPUT:
            devices.ReportText(event.text.text);
            break;
        case SDL_MOUSEMOTION:
            // A motion that did not move is the window telling where the pointer is, after it opened or changed size.
            if (event.motion.xrel == 0 && event.motion.yrel == 0) {
                devices.ReportPointerPlaced(toScreen(event.motion.x, event.motion.y));
            } else {
                devices.ReportMouseMove(toScreen(event.motion.x, event.motion.y));
            }
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_ENTER) {
                devices.ReportPointerEntered();
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // The position goes first, so that the press or release is reported with the pointer
            // already where it happened.
            devices.ReportMouseMove(toScreen(event.button.x, event.button.y));
            ReadMouseButton(event.button, devices);
            break;
        case SDL_MOUSEWHEEL:
            devices.ReportWheel({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            // SDL gives finger positions as fractions of the window, so they are scaled by the
            // screen size and not by pixelsPerPoint. On 1600 by 1200 pixels, (0.25, 0.1) becomes
            // (400, 1080).
            devices.ReportFinger(event.tfinger.fingerId, Vec2(event.tfinger.x, 1.0f - event.tfinger.y) * screenPixels,
                                 event.type != SDL_FINGERUP);
            break;
        case SDL_SENSORUPDATE:
            // The sensor feels the force that holds the device up; the game wants the pull of gravity.
            devices.ReportAcceleration(Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                       -SDL_STANDARD_GRAVITY);
            break;
        default:
            ReadController(event, devices);
    }
}

void DeviceReader::ReadController(const SDL_Event& event, Devices& devices) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // For an added device `which` is a device index; in the other controller events it is an
        // instance id. The two must not be mixed up.
        OpenController(event.cdevice.which, devices);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        CloseController(event.cdevice.which, devices);
    } else if (event.type == SDL_CONTROLLERBUTTONDOWN || event.type == SDL_CONTROLLERBUTTONUP) {
        const auto slot = _slotOfInstance.find(event.cbutton.which);
        // Buttons numbered after the right D-pad button are ignored, as that is the last one the
        // check on PadButton covers.
        if (slot != _slotOfInstance.end() && event.cbutton.button <= SDL_CONTROLLER_BUTTON_DPAD_RIGHT) {
            devices.ReportPadButton(slot->second, static_cast<PadButton>(event.cbutton.button),
                                    event.cbutton.state == SDL_PRESSED);
        }
    } else if (event.type == SDL_CONTROLLERAXISMOTION) {
        const auto slot = _slotOfInstance.find(event.caxis.which);
        if (slot != _slotOfInstance.end() && event.caxis.axis < SDL_CONTROLLER_AXIS_MAX) {
            const auto axis = static_cast<PadAxis>(event.caxis.axis);
            const float value = static_cast<float>(event.caxis.value) / SDL_JOYSTICK_AXIS_MAX;
            // SDL counts a stick pushed down as positive. The sign is turned so that up is
            // positive, as on the screen; triggers keep theirs.
            const bool pointsDown = axis == PadAxis::LeftY || axis == PadAxis::RightY;
            devices.ReportPadAxis(slot->second, axis, pointsDown ? -value : value);
        }
    }
}

void DeviceReader::OpenController(int deviceIndex, Devices& devices) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller may be announced again while it is open. Opening it twice would raise SDL's
    // count, and the single close in CloseController would then not release it.
    if (_slotOfInstance.contains(instance)) {
        return;
    }
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        return;
    }
    const char* name = SDL_GameControllerName(controller);
    const int slot = devices.ReportPadConnected(name != nullptr ? name : "");
    // A negative slot means that Devices did not take the pad. It is closed at once, so the map
    // holds just the controllers that have a slot.
    if (slot < 0) {
        SDL_GameControllerClose(controller);
        return;
    }
    _slotOfInstance[instance] = slot;
}

void DeviceReader::CloseController(std::int32_t instance, Devices& devices) {
    const auto slot = _slotOfInstance.find(instance);
    if (slot == _slotOfInstance.end()) {
        return;
    }
    // The slot is read before the entry is erased, since erasing makes the iterator invalid. The
    // handle is not stored, so SDL is asked for it by instance id.
    devices.ReportPadDisconnected(slot->second);
    _slotOfInstance.erase(slot);
    SDL_GameControllerClose(SDL_GameControllerFromInstanceID(instance));
}

}  // namespace engine
