// The engine's tax-payment hand-off for a page's Pay Now and Pay Later. The
// portal pages set it once loaded; a return resumed straight into a tax page
// has not loaded them yet, so their service is asked for then: a click never
// passes without effect.
import type { Injector } from '@angular/core';
import { MapService, type PaymentHandOff } from '../../engine/services/map.service';
import { PortalPaymentService } from '../../portal/tax-payment.component';

export function paymentHandOff(injector: Injector): PaymentHandOff {
  return MapService.paymentHandOff ?? injector.get(PortalPaymentService);
}
