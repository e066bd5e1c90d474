import { HostBridgeService } from './host-bridge.service';

/**
 * Opens an outside address in the user's browser through the host; the window
 * itself keeps to its own page (a link with a target or a plain href to
 * another site is refused there). Resolves with the refusal's text, or ''
 * once the host has handed the address over.
 */
export async function openOutside(url: string): Promise<string> {
  try {
    const r = String(await HostBridgeService.callHost('OpenExternalURL', url));
    return r.includes('err:') ? r : '';
  } catch (e) {
    return String(e) || 'err:';
  }
}
