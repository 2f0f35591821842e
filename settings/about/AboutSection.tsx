import { useState } from "react";
import { buildSettings } from "../../core/buildSettings";
import { Card } from "../../core/ui/Card";
import { Modal } from "../../core/ui/Modal";
import { APP_VERSION } from "../../core/shell/appInfo";
import { formatLegalText } from "./formatLegalText";
import { privacyPolicyText, termsOfServiceText } from "./legalTexts";

type AboutWindow = "privacy" | "terms" | "contact";

// The credit the reference food database asks for, word for word.
const FOOD_DATA_CREDIT =
  "U.S. Department of Agriculture, Agricultural Research Service. USDA National Nutrient Database for Standard Reference.";

// Fixed texts only: formatLegalText escapes before adding its own tags.
function LegalText({ text }: { text: string }) {
  return <div className="text-sm leading-relaxed text-gray-300" dangerouslySetInnerHTML={{ __html: formatLegalText(text) }} />;
}

function Row({ label, children }: { label: string; children: React.ReactNode }) {
  return (
    <div className="flex items-center justify-between gap-4 py-3">
      <span className="text-gray-300">{label}</span>
      {children}
    </div>
  );
}

function OpenButton({ label, name, onClick }: { label: string; name: string; onClick: () => void }) {
  return (
    <button
      type="button"
      aria-label={`${label} ${name}`}
      onClick={onClick}
      className="rounded-lg bg-gray-700 px-4 py-1.5 text-sm font-medium text-gray-100 transition-colors hover:bg-gray-600"
    >
      {label}
    </button>
  );
}

export function AboutSection() {
  // One state for all three windows, so at most one can be open.
  const [openWindow, setOpenWindow] = useState<AboutWindow | null>(null);
  const close = () => setOpenWindow(null);
  const email = buildSettings.supportEmail;

  return (
    <Card>
      <h2 className="mb-4 text-xl font-semibold">About Fenruda</h2>
      <div className="divide-y divide-gray-700/50">
        <Row label="Version">
          <span className="font-mono text-gray-100">{APP_VERSION}</span>
        </Row>
        <Row label="Privacy Policy">
          <OpenButton label="Read" name="Privacy Policy" onClick={() => setOpenWindow("privacy")} />
        </Row>
        <Row label="Terms of Service">
          <OpenButton label="Read" name="Terms of Service" onClick={() => setOpenWindow("terms")} />
        </Row>
        <Row label="Help Center">
          <OpenButton label="Open" name="Help Center" onClick={() => setOpenWindow("contact")} />
        </Row>
      </div>
      <section aria-labelledby="about-food-data" className="mt-4 border-t border-gray-700/50 pt-4 text-sm">
        <h3 id="about-food-data" className="mb-1 text-gray-300">Food Data</h3>
        <p className="text-gray-400">
          Reference foods: {FOOD_DATA_CREDIT} Public domain.
        </p>
      </section>
      <Modal isOpen={openWindow === "privacy"} onClose={close} title="Privacy Policy" size="2xl">
        <LegalText text={privacyPolicyText} />
      </Modal>
      <Modal isOpen={openWindow === "terms"} onClose={close} title="Terms of Service" size="2xl">
        <LegalText text={termsOfServiceText} />
      </Modal>
      <Modal isOpen={openWindow === "contact"} onClose={close} title="Contact Support">
        <p className="text-sm text-gray-300">For questions, feedback, or support, please reach out to us at:</p>
        <p className="my-4 rounded-lg border border-gray-700 bg-gray-800 px-4 py-3 text-center font-mono text-sm text-teal-300">
          {email}
        </p>
        <a
          href={`mailto:${email}`}
          className="block w-full rounded-lg bg-teal-600 px-4 py-2.5 text-center font-semibold text-white transition-colors hover:bg-teal-500"
        >
          Send Email
        </a>
      </Modal>
    </Card>
  );
}
