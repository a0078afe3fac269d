import Velmora.Common

GlassPaneManager {
    toastPrefab: ToastWidgetView {}
    tooltipPrefab: TextTooltipWidgetView {}
}
