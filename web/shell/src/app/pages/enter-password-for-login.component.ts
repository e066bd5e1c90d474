import { Component } from '@angular/core';

// The login: password; an empty page until it is built.
@Component({ selector: 'app-enter-password-for-login', standalone: false, template: '<section id="enter-password-for-login"></section>' })
export class EnterPasswordForLoginComponent {}
