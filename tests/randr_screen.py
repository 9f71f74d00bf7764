"""Sets the size of an X server's screen through RandR, as a desktop's display settings do, from a client that keeps
its connection, and so the modes that it made, while they are in use: a mode made by a client that has gone is taken
away again. Xvfb takes a screen smaller than the one that it was started with.
"""
import ctypes
import ctypes.util


class ModeInfo(ctypes.Structure):
    _fields_ = [('id', ctypes.c_ulong), ('width', ctypes.c_uint), ('height', ctypes.c_uint),
                ('dotClock', ctypes.c_ulong), ('hSyncStart', ctypes.c_uint), ('hSyncEnd', ctypes.c_uint),
                ('hTotal', ctypes.c_uint), ('hSkew', ctypes.c_uint), ('vSyncStart', ctypes.c_uint),
                ('vSyncEnd', ctypes.c_uint), ('vTotal', ctypes.c_uint), ('name', ctypes.c_char_p),
                ('nameLength', ctypes.c_uint), ('modeFlags', ctypes.c_ulong)]


class ScreenResources(ctypes.Structure):
    _fields_ = [('timestamp', ctypes.c_ulong), ('configTimestamp', ctypes.c_ulong), ('ncrtc', ctypes.c_int),
                ('crtcs', ctypes.POINTER(ctypes.c_ulong)), ('noutput', ctypes.c_int),
                ('outputs', ctypes.POINTER(ctypes.c_ulong)), ('nmode', ctypes.c_int),
                ('modes', ctypes.POINTER(ModeInfo))]


class Screen:
    """The default screen of the display that DISPLAY names, with its first output on its first CRTC."""

    def __init__(self):
        self.x = ctypes.CDLL(ctypes.util.find_library('X11'))
        self.rr = ctypes.CDLL(ctypes.util.find_library('Xrandr'))
        self.x.XOpenDisplay.restype = ctypes.c_void_p
        self.x.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        self.rr.XRRGetScreenResourcesCurrent.restype = ctypes.POINTER(ScreenResources)
        self.rr.XRRGetScreenResourcesCurrent.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.rr.XRRCreateMode.restype = ctypes.c_ulong
        self.rr.XRRCreateMode.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ModeInfo)]
        self.rr.XRRAddOutputMode.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        self.rr.XRRSetCrtcConfig.argtypes = [ctypes.c_void_p, ctypes.POINTER(ScreenResources), ctypes.c_ulong,
                                             ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_ulong,
                                             ctypes.c_ushort, ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
        self.rr.XRRSetScreenSize.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                                             ctypes.c_int, ctypes.c_int]
        self.display = self.x.XOpenDisplay(None)
        if not self.display:
            raise RuntimeError('cannot open the display')
        self.root = self.x.XDefaultRootWindow(self.display)

    def set_size(self, width, height):
        """Shows a mode of that size on the screen, which then takes that size."""
        resources = self.rr.XRRGetScreenResourcesCurrent(self.display, self.root)
        name = f'{width}x{height}'.encode()
        info = ModeInfo(width=width, height=height, hTotal=width, vTotal=height, name=name, nameLength=len(name))
        mode = self.rr.XRRCreateMode(self.display, self.root, ctypes.byref(info))
        output = resources.contents.outputs[0]
        self.rr.XRRAddOutputMode(self.display, output, mode)
        outputs = (ctypes.c_ulong * 1)(output)
        rotation_normal = 1
        if self.rr.XRRSetCrtcConfig(self.display, resources, resources.contents.crtcs[0], 0, 0, 0, mode,
                                    rotation_normal, outputs, 1) != 0:
            raise RuntimeError(f'the screen does not take a mode of {width}x{height}')
        millimetres = 254 / 960  # at 96 dots an inch
        self.rr.XRRSetScreenSize(self.display, self.root, width, height, round(width * millimetres),
                                 round(height * millimetres))
        self.x.XSync(self.display, 0)
