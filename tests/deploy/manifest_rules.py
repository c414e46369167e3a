"""The rules of the package manager's manifest format 1.10 that our manifest must meet.

Taken from the format's JSON schemas, published with the package manager's client:
github.com/microsoft/winget-cli, schemas/JSON/manifests/v1.10.0/
manifest.version.1.10.0.json, manifest.installer.1.10.0.json,
manifest.defaultLocale.1.10.0.json. Only the fields we use and the required ones are
listed; a field we write that is not listed here is reported, so a new one gets its rule.
"""
import re

IDENTIFIER = r'^[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}(\.[^\.\s\\/:\*\?"<>\|\x01-\x1f]{1,32}){1,7}$'
VERSION = r'^[^\\/:\*\?"<>\|\x01-\x1f]+$'
LOCALE = r'^([a-zA-Z]{2,3}|[iI]-[a-zA-Z]+|[xX]-[a-zA-Z]{1,8})(-[a-zA-Z]{1,8})*$'
URL = r'^([Hh][Tt][Tt][Pp][Ss]?)://.+$'
SHA256 = r'^[A-Fa-f0-9]{64}$'
MANIFEST_VERSION = r'^\d+\.\d+\.\d+$'

INSTALLER_TYPES = ["msix", "msi", "appx", "exe", "zip", "inno", "nullsoft", "wix", "burn", "pwa",
                   "portable", "advinstExe", "advinstMsi"]
RETURN_RESPONSES = ["packageInUse", "packageInUseByApplication", "installInProgress", "fileInUse",
                    "missingDependency", "diskFull", "insufficientMemory", "invalidParameter",
                    "noNetwork", "contactSupport", "rebootRequiredToFinish",
                    "rebootRequiredForInstall", "rebootInitiated", "cancelledByUser",
                    "alreadyInstalled", "downgrade", "blockedByPolicy", "systemNotSupported",
                    "custom"]


def text(pattern=None, min_length=None, max_length=None, enum=None, const=None):
    return {"kind": "text", "pattern": pattern, "min": min_length, "max": max_length,
            "enum": enum, "const": const}


def text_list(enum=None, max_items=None):
    return {"kind": "list", "enum": enum, "max": max_items}


def objects(fields, required=(), max_items=None, min_items=None):
    return {"kind": "objects", "fields": fields, "required": list(required), "max": max_items,
            "min": min_items}


def mapping(fields):
    return {"kind": "mapping", "fields": fields}


SWITCH = text(min_length=1, max_length=512)
COMMON = {
    "PackageIdentifier": text(IDENTIFIER, max_length=128),
    "PackageVersion": text(VERSION, max_length=128),
    "ManifestVersion": text(MANIFEST_VERSION),
}

SCHEMAS = {
    "version": {
        "required": ["PackageIdentifier", "PackageVersion", "DefaultLocale", "ManifestType",
                     "ManifestVersion"],
        "fields": dict(COMMON, DefaultLocale=text(LOCALE, max_length=20),
                       ManifestType=text(const="version")),
    },
    "installer": {
        "required": ["PackageIdentifier", "PackageVersion", "Installers", "ManifestType",
                     "ManifestVersion"],
        "fields": dict(
            COMMON,
            InstallerLocale=text(LOCALE, max_length=20),
            Platform=text_list(["Windows.Desktop", "Windows.Universal"], 2),
            InstallerType=text(enum=INSTALLER_TYPES),
            Scope=text(enum=["user", "machine"]),
            InstallModes=text_list(["interactive", "silent", "silentWithProgress"], 3),
            InstallerSwitches=mapping({name: SWITCH for name in (
                "Silent", "SilentWithProgress", "Interactive", "InstallLocation", "Log",
                "Upgrade", "Repair")}),
            ExpectedReturnCodes=objects({
                "InstallerReturnCode": {"kind": "code"},
                "ReturnResponse": text(enum=RETURN_RESPONSES),
                "ReturnResponseUrl": text(URL, max_length=2048),
            }, required=["InstallerReturnCode", "ReturnResponse"], max_items=128),
            UpgradeBehavior=text(enum=["install", "uninstallPrevious", "deny"]),
            ElevationRequirement=text(enum=["elevationRequired", "elevationProhibited",
                                            "elevatesSelf"]),
            AppsAndFeaturesEntries=objects({
                "DisplayName": text(min_length=1, max_length=256),
                "Publisher": text(min_length=1, max_length=256),
                "DisplayVersion": text(min_length=1, max_length=128),
                "ProductCode": text(min_length=1, max_length=255),
                "InstallerType": text(enum=INSTALLER_TYPES),
            }, max_items=128),
            Installers=objects({
                "Architecture": text(enum=["x86", "x64", "arm", "arm64", "neutral"]),
                "InstallerUrl": text(URL, max_length=2048),
                "InstallerSha256": text(SHA256),
            }, required=["Architecture", "InstallerUrl", "InstallerSha256"], min_items=1,
                max_items=1024),
            ManifestType=text(const="installer"),
        ),
    },
    "defaultLocale": {
        "required": ["PackageIdentifier", "PackageVersion", "PackageLocale", "Publisher",
                     "PackageName", "License", "ShortDescription", "ManifestType",
                     "ManifestVersion"],
        "fields": dict(
            COMMON,
            PackageLocale=text(LOCALE, max_length=20),
            Publisher=text(min_length=2, max_length=256),
            PackageName=text(min_length=2, max_length=256),
            PackageUrl=text(URL, max_length=2048),
            License=text(min_length=3, max_length=512),
            LicenseUrl=text(URL, max_length=2048),
            ShortDescription=text(min_length=3, max_length=256),
            ManifestType=text(const="defaultLocale"),
        ),
    },
}


def _check(value, rule, where, problems):
    kind = rule["kind"]
    if kind == "text":
        if not isinstance(value, str):
            problems.append(f"{where}: not a text: {value!r}")
            return
        if rule["pattern"] and not re.match(rule["pattern"], value):
            problems.append(f"{where}: {value!r} does not match the format's pattern")
        if rule["min"] is not None and len(value) < rule["min"]:
            problems.append(f"{where}: shorter than {rule['min']}")
        if rule["max"] is not None and len(value) > rule["max"]:
            problems.append(f"{where}: longer than {rule['max']}")
        if rule["enum"] is not None and value not in rule["enum"]:
            problems.append(f"{where}: {value!r} is not one of the format's values")
        if rule["const"] is not None and value != rule["const"]:
            problems.append(f"{where}: must be {rule['const']!r}")
    elif kind == "code":
        if not isinstance(value, int) or value == 0 or not -2147483648 <= value <= 4294967295:
            problems.append(f"{where}: {value!r} is not a non-zero exit code")
    elif kind == "list":
        if not isinstance(value, list):
            problems.append(f"{where}: not a list")
            return
        if len(set(value)) != len(value):
            problems.append(f"{where}: items repeat")
        if rule["max"] is not None and len(value) > rule["max"]:
            problems.append(f"{where}: more than {rule['max']} items")
        for item in value:
            if rule["enum"] is not None and item not in rule["enum"]:
                problems.append(f"{where}: {item!r} is not one of the format's values")
    elif kind == "mapping":
        if not isinstance(value, dict):
            problems.append(f"{where}: not a mapping")
            return
        _check_fields(value, rule["fields"], [], where, problems)
    elif kind == "objects":
        if not isinstance(value, list):
            problems.append(f"{where}: not a list")
            return
        if rule["min"] is not None and len(value) < rule["min"]:
            problems.append(f"{where}: fewer than {rule['min']} items")
        if rule["max"] is not None and len(value) > rule["max"]:
            problems.append(f"{where}: more than {rule['max']} items")
        for index, item in enumerate(value):
            if not isinstance(item, dict):
                problems.append(f"{where}[{index}]: not a mapping")
                continue
            _check_fields(item, rule["fields"], rule["required"], f"{where}[{index}]", problems)


def _check_fields(document, fields, required, where, problems):
    for name in required:
        if name not in document:
            problems.append(f"{where}: required field {name} is missing")
    for name, value in document.items():
        if name not in fields:
            problems.append(f"{where}: field {name} has no rule here")
            continue
        _check(value, fields[name], f"{where}.{name}" if where else name, problems)


def check(document, manifest_type):
    """The problems of one parsed manifest against the format's rules; empty when it meets them."""
    schema = SCHEMAS[manifest_type]
    problems = []
    if not isinstance(document, dict):
        return ["not a mapping"]
    _check_fields(document, schema["fields"], schema["required"], "", problems)
    return problems
