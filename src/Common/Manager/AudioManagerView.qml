pragma ComponentBehavior: Bound

import QtQuick
import Velmora.Common

AudioManager {
    id: root

    mixer: AudioMixer {}
    duckedMusicSnapshot: ({ musicVolume: -12 })
    musicAudioSourceA: AudioSource {
        mixer: root.mixer
        parameters: ["musicVolume", "musicAVolume"]
    }
    musicAudioSourceB: AudioSource {
        mixer: root.mixer
        parameters: ["musicVolume", "musicBVolume"]
    }
    sfxSourcePrefab: AudioSource {
        mixer: root.mixer
        parameters: ["sfxVolume"]
    }
}
