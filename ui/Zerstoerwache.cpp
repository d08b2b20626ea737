/*
 * Compares X destroy notices with the window id taken at construction and, on a match, queues the
 * callback on the event loop instead of running it inside the filter.
 */
#include "ui/Zerstoerwache.h"

#include <cstdint>
#include <utility>

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xproto.h>

namespace ui {

class Zerstoerwache::Filter : public QAbstractNativeEventFilter {
public:
    // winId() creates the native window if there is none yet; an id the widget gets later is not
    // followed.
    Filter(QWidget& fenster, std::function<void()> zerstoert)
        : mFenster(&fenster), mKennung(static_cast<uint32_t>(fenster.winId())), mZerstoert(std::move(zerstoert))
    {
    }
    bool nativeEventFilter(const QByteArray& art, void* nachricht, qintptr*) override
    {
        if (art != "xcb_generic_event_t" || !mFenster)
            return false;
        const auto* n = static_cast<const xcb_generic_event_t*>(nachricht);
        // The mask drops the bit that marks events sent by a client: 0x91 and 0x11 both give 17,
        // the destroy notice.
        if ((n->response_type & 0x7F) == XCB_DESTROY_NOTIFY &&
            static_cast<const xcb_destroy_notify_event_t*>(nachricht)->window == mKennung)
            QTimer::singleShot(0, mFenster.data(), mZerstoert);
        return false;
    }

private:
    QPointer<QWidget> mFenster;
    uint32_t mKennung;
    std::function<void()> mZerstoert;
};

Zerstoerwache::Zerstoerwache(QWidget& fenster, std::function<void()> zerstoert)
    : mFilter(std::make_unique<Filter>(fenster, std::move(zerstoert)))
{
    QCoreApplication::instance()->installNativeEventFilter(mFilter.get());
}

Zerstoerwache::~Zerstoerwache()
{
    // Unregisters before mFilter is freed; the application object may already be gone.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(mFilter.get());
}

}  // namespace ui
