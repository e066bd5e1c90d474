// One DSC step: the portal prepares a request, the local signing service
// answers it, the portal reads that answer. The page looks at neither request.
import { readSigningReply, usableReply } from './replies';

export type ChainOutcome =
  | { kind: 'noPortalReply' }
  | { kind: 'signingError'; message: string }
  | { kind: 'done'; reply: any };

export interface ChainLegs {
  first: () => Promise<any>;
  middle: (firstReply: any) => Promise<any>;
  last: (responseData: string) => Promise<any>;
}

// Host failures (the relay's "error", a reply that is not JSON) reject.
export async function runChain(legs: ChainLegs): Promise<ChainOutcome> {
  const first = await legs.first();
  if (!usableReply(first)) return { kind: 'noPortalReply' };
  const signed = readSigningReply(await legs.middle(first));
  if (!signed.ok) return { kind: 'signingError', message: signed.message };
  return { kind: 'done', reply: await legs.last(signed.responseData) };
}
