// Copies through a temporary text area and the document's copy command, which works
// outside secure contexts too; the asynchronous clipboard is the fallback.
export async function copyText(text: string): Promise<void> {
  if (copyThroughTextArea(text)) return;
  if (!navigator.clipboard?.writeText) throw new Error("No clipboard available");
  await navigator.clipboard.writeText(text);
}

function copyThroughTextArea(text: string): boolean {
  const area = document.createElement("textarea");
  area.value = text;
  area.setAttribute("readonly", "");
  Object.assign(area.style, { position: "fixed", top: "0", left: "-9999px", opacity: "0" });
  document.body.appendChild(area);
  try {
    area.select();
    return typeof document.execCommand === "function" && document.execCommand("copy");
  } catch {
    return false;
  } finally {
    area.remove();
  }
}
