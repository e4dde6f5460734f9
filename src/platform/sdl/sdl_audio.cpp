// The real audio device: SDL's default output, fed by the mixer from SDL's audio thread.
#include <SDL.h>

#include <string>

#include "platform/audio_mixer.h"
#include "platform/debug.h"

namespace plat::detail {

namespace {

SDL_AudioDeviceID sdl_device = 0;

void SDLCALL sdl_audio_callback(void* /*userdata*/, Uint8* stream, int len) {
    const AudioDeviceFormat f = mixer().format();
    const int frame_bytes = f.bits / 8 * 2;
    if (frame_bytes <= 0) {
        SDL_memset(stream, f.bits == 8 ? 128 : 0, static_cast<size_t>(len));
        return;
    }
    mixer().mix(stream, static_cast<uint32_t>(len / frame_bytes));
}

// Brings up SDL's audio on the driver SDL takes, when that driver has an output. ALSA starts on a
// machine without a sound card too: opening its default device then fails, and the ALSA library
// writes a screenful of errors to stderr on the way. A driver that lists no output device is not
// asked to open one (-1, a driver that cannot list its devices, still plays on its default one).
// A driver named in SDL_AUDIODRIVER is the user's choice and is taken as it is.
bool sdl_audio_start() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        debug_out(std::string("SDL_InitSubSystem(audio): ") + SDL_GetError());
        return false;
    }
    const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if ((chosen != nullptr && *chosen != '\0') || SDL_GetNumAudioDevices(0) != 0) {
        return true;
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    debug_out(std::string("SDL audio: no output device on ") + (driver != nullptr ? driver : "?"));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

}  // namespace

bool sdl_audio_open(AudioDeviceFormat& got) {
    if (!sdl_audio_start()) {
        return false;
    }
    struct Try {
        int rate;
        SDL_AudioFormat format;
        uint16_t bits;
    };
    // The formats the game asked the sound card for, best first.
    const Try tries[] = {
        {44100, AUDIO_S16SYS, 16}, {44100, AUDIO_U8, 8}, {22050, AUDIO_S16SYS, 16}, {22050, AUDIO_U8, 8}};
    for (const Try& t : tries) {
        SDL_AudioSpec want{};
        want.freq = t.rate;
        want.format = t.format;
        want.channels = 2;
        want.samples = 1024;
        want.callback = sdl_audio_callback;
        SDL_AudioSpec have{};
        // The format is set before the callback can run (the device starts paused).
        mixer().open(AudioDeviceFormat{static_cast<uint32_t>(t.rate), t.bits, 2});
        sdl_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (sdl_device != 0) {
            got = AudioDeviceFormat{static_cast<uint32_t>(t.rate), t.bits, 2};
            SDL_PauseAudioDevice(sdl_device, 0);
            return true;
        }
        debug_out(std::string("SDL_OpenAudioDevice: ") + SDL_GetError());
    }
    mixer().close();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

void sdl_audio_close() {
    if (sdl_device != 0) {
        SDL_CloseAudioDevice(sdl_device);  // waits for a running callback
        sdl_device = 0;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

int sdl_audio_output_count(bool device_open) {
    if (!device_open) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            return 0;
        }
        const int n = SDL_GetNumAudioDevices(0);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return n > 0 ? n : 0;
    }
    // Some drivers cannot list their devices (-1) yet play on the default one.
    const int n = SDL_GetNumAudioDevices(0);
    return n > 0 ? n : 1;
}

}  // namespace plat::detail
