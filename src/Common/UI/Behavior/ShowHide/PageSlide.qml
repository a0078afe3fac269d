import Velmora.Common

// The slide of a page that comes in from the right: `dialogShowHide: PageSlide { drawerContent: page }`.
DrawerShowHide {
    speed: 1000 / Theme.durationSlow
}
