import { Component, inject } from '@angular/core';
import { MatDialogRef } from '@angular/material/dialog';
import { Router } from '@angular/router';
import { CommonFunctionService } from 'orvane-shared/lib/engine/services/common-function.service';

// The portal reports the user logged in elsewhere.
@Component({
  selector: 'lib-dual-login-dialog',
  standalone: false,
  template: `
    <div id="dual-login-dialog" class="p-3">
      <h3>{{ 'common.headers.dual_login' | translate }}</h3>
      <p>{{ 'common.addn_text.session_active_message' | translate }}</p>
      <p [innerHTML]="'common.addn_text.dual_login_withhtml' | translate"></p>
      <button type="button" id="dual-login-cancel" class="btn btn-outline-primary me-2" (click)="ref.close({ event: 'false' })">{{ 'common.buttons.cancel' | translate }}</button>
      <button type="button" id="dual-login-here" class="btn btn-primary" (click)="ref.close({ event: 'true' })">{{ 'common.buttons.loginHere' | translate }}</button>
    </div>`,
})
export class DualLoginDialogComponent {
  readonly ref = inject<MatDialogRef<DualLoginDialogComponent, { event: 'true' | 'false' }>>(MatDialogRef);
}

// Six wrong passwords in this session.
@Component({
  selector: 'lib-login-attempts-exceeded-dialog',
  standalone: false,
  template: `
    <div id="login-attempts-dialog" class="p-3">
      <p class="text-danger">{{ 'common.addn_text.max_attempts_login' | translate }}</p>
      <button type="button" id="login-attempts-close" class="btn btn-primary" (click)="close()">{{ 'common.buttons.close' | translate }}</button>
    </div>`,
})
export class LoginAttemptsExceededDialogComponent {
  readonly ref = inject<MatDialogRef<LoginAttemptsExceededDialogComponent>>(MatDialogRef);
  private readonly router = inject(Router);
  private readonly common = inject(CommonFunctionService);

  close(): void {
    this.ref.close();
    this.router.navigate(['foreturns-ay' + this.common.rootServiceVars.routingAy, 'fo-file-itr-return-home']);
  }
}
