// Lets password managers file the entry under a fixed user name; never shown or focused.
export function HiddenUserName({ value }: { value: string }) {
  return (
    <input
      type="text"
      name="username"
      autoComplete="username"
      value={value}
      readOnly
      tabIndex={-1}
      aria-hidden="true"
      className="hidden"
    />
  );
}
