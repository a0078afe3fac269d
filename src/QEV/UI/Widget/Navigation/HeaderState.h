#pragma once

namespace Velmora::QEV::UI {

/// The layouts of the header bar.
enum class HeaderState {
    /// Logo, title and avatar.
    TitleWithImage,
    /// Back arrow and title.
    TitleNoProfile,
    /// Back arrow, title and avatar.
    TitleWithBack,
    /// Close cross, title and avatar.
    TitleWithClose,
    /// Title and avatar.
    Title,
    /// The avatar alone.
    None,
};

} // namespace Velmora::QEV::UI
