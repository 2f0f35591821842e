import { setDefaultDigestIterations } from "../lock/passwordHashing";

// Password digests at the real count cost a noticeable fraction of a second each; the
// tests that are about the count set it back themselves.
export const TEST_DIGEST_ITERATIONS = 1;
setDefaultDigestIterations(TEST_DIGEST_ITERATIONS);
